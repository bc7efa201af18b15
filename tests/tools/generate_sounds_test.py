"""The sound check finds a clip that differs from its generator, a missing one and a stray file,
and passes clips that match."""

import os
import shutil
import subprocess
import sys
import tempfile

ROOT = sys.argv[1]
GENERATOR = os.path.join(ROOT, "tools", "generate_sounds.py")
SOURCE = os.path.join(ROOT, "assets", "Audios", "Se")


def run(folder, *only):
    result = subprocess.run([sys.executable, GENERATOR, "--check", folder, "--only", *only],
                            capture_output=True, text=True)
    return result.returncode, result.stdout.splitlines()


def main():
    with tempfile.TemporaryDirectory() as tmp:
        se = os.path.join(tmp, "Se")
        os.makedirs(se)
        for name in ("org_se_ok.wav", "org_se_tab.wav"):
            shutil.copy(os.path.join(SOURCE, name), se)
        code, out = run(tmp, "org_se_ok.wav", "org_se_tab.wav")
        assert code == 0, out

        with open(os.path.join(se, "org_se_tab.wav"), "r+b") as f:
            f.seek(200)
            byte = f.read(1)
            f.seek(200)
            f.write(bytes([byte[0] ^ 1]))
        with open(os.path.join(se, "downloaded.wav"), "wb") as f:
            f.write(b"RIFF")
        code, out = run(tmp, "org_se_ok.wav", "org_se_tab.wav", "org_se_text.wav")
        assert code == 1, out
        assert sorted(out) == sorted([
            os.path.join("Se", "org_se_tab.wav") + ": differs from what the generator makes",
            os.path.join("Se", "org_se_text.wav") + ": missing",
            os.path.join("Se", "downloaded.wav") + ": no generator makes it",
        ]), out
    print("sound check catches faults")
    return 0


if __name__ == "__main__":
    sys.exit(main())
