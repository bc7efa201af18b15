#!/usr/bin/env python3
"""Starts the game headless over a save folder in trouble and checks that the save file and its
backup come out exactly as they went in, and that the error log names the file and the cause.

usage: check_save_faults.py MARQUET CASE WORK_DIR
CASE is one of:
  full_disk          bundle.dat damaged, bundle.dat.bak whole, no room left on the disk (a tmpfs of
                     a few KB), so the backup cannot be put back
  no_permission      bundle.dat whole but unreadable (mode 000), bundle.dat.bak whole
  too_large          bundle.dat far larger than any save, bundle.dat.bak whole
  damaged_no_backup  bundle.dat damaged and no backup
Exits 77 (a skip) with the reason when the machine cannot set the case up: no permission to
mount, or no way to make a file unreadable to the game.
"""
import os
import shutil
import stat
import subprocess
import sys

SKIP = 77
GOOD = b'{\n  "store.dat": {"container": {\n    "mny": 12345\n  }}\n}\n'
DAMAGED = b'{\n  "store.dat": {"container": {\n    "mny": 123'
TOO_LARGE = 16 * 1024 * 1024 + 1
NO_DAC = ["setpriv", "--inh-caps=-dac_override,-dac_read_search",
          "--bounding-set=-dac_override,-dac_read_search"]


class Skip(Exception):
    pass


def snapshot(path):
    """The bytes and permission bits at path, or None; readable even when the mode is 000."""
    if not os.path.lexists(path):
        return None
    mode = stat.S_IMODE(os.lstat(path).st_mode)
    os.chmod(path, mode | stat.S_IRUSR)
    try:
        with open(path, "rb") as f:
            data = f.read()
    finally:
        os.chmod(path, mode)
    return data, mode


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def fill(folder):
    """Takes every free byte of the file system folder is on."""
    with open(os.path.join(folder, "filler"), "wb", buffering=0) as f:
        block = b"\0" * 4096
        try:
            while True:
                f.write(block)
        except OSError:
            pass
        try:
            while True:
                f.write(b"\0")
        except OSError:
            pass


def mounted(folder):
    return os.path.ismount(folder)


def unreadable_wrapper(probe):
    """The command prefix under which the game cannot read a mode-000 file."""
    def denied(prefix):
        r = subprocess.run(prefix + ["cat", probe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return r.returncode != 0
    if denied([]):
        return []
    # Root reads any file; without the capabilities that let it, it obeys the mode bits.
    if shutil.which("setpriv") and denied(NO_DAC):
        return NO_DAC
    raise Skip("cannot make a file unreadable to the game here (running as root, and setpriv "
               "cannot drop the file-access capabilities)")


def set_up(case, work):
    """Lays out the data folder; gives it, the command prefix and the texts the log must hold."""
    data = os.path.join(work, "data")
    if case == "full_disk":
        os.makedirs(data, exist_ok=True)
        if mounted(data):
            subprocess.run(["umount", data], check=False)
        r = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16k,mode=0755", "tmpfs", data],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if r.returncode != 0:
            raise Skip("mounting a small tmpfs is not permitted here: " + r.stdout.strip())
        write(os.path.join(data, "bundle.dat"), DAMAGED)
        write(os.path.join(data, "bundle.dat.bak"), GOOD)
        fill(data)
        return data, [], ["bundle.dat", "could not be put in its place", "No space left on device"]
    os.makedirs(data)
    if case == "no_permission":
        write(os.path.join(data, "bundle.dat"), GOOD)
        write(os.path.join(data, "bundle.dat.bak"), GOOD.replace(b"12345", b"12000"))
        os.chmod(os.path.join(data, "bundle.dat"), 0)
        prefix = unreadable_wrapper(os.path.join(data, "bundle.dat"))
        return data, prefix, ["bundle.dat", "Permission denied", "left as they are"]
    if case == "too_large":
        with open(os.path.join(data, "bundle.dat"), "wb") as f:
            f.truncate(TOO_LARGE)
        write(os.path.join(data, "bundle.dat.bak"), GOOD)
        return data, [], ["bundle.dat", "more than", "left as they are"]
    if case == "damaged_no_backup":
        write(os.path.join(data, "bundle.dat"), DAMAGED)
        return data, [], ["bundle.dat", "no backup at", "left as they are"]
    raise SystemExit(f"unknown case {case!r}")


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    marquet, case, work = sys.argv[1:]
    if os.path.isdir(work):
        data = os.path.join(work, "data")
        if mounted(data):
            subprocess.run(["umount", data], check=False)
        shutil.rmtree(work)
    os.makedirs(work)
    data = None
    passed = False  # a failed case keeps its folder to look at
    try:
        try:
            data, prefix, expected = set_up(case, work)
        except Skip as skip:
            print(f"SKIP: {skip}")
            return SKIP
        files = [os.path.join(data, n) for n in ("bundle.dat", "bundle.dat.bak")]
        before = [snapshot(f) for f in files]
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        run = subprocess.run(prefix + [marquet, "--data-dir", data, "--frames", "5", "--fixed-dt"],
                             env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=120)
        failures = []
        if run.returncode != 0:
            failures.append(f"the game exited with {run.returncode}")
        after = [snapshot(f) for f in files]
        for name, b, a in zip(("bundle.dat", "bundle.dat.bak"), before, after):
            if a != b:
                failures.append(f"{name} changed: {describe(b)} -> {describe(a)}")
        reports = [line for line in run.stderr.splitlines() if "error in save file" in line]
        if len(reports) != 1:
            failures.append(f"{len(reports)} save-file reports in the log instead of one")
        for text in expected:
            if not any(text in line for line in reports):
                failures.append(f"the report does not name {text!r}")
        if failures:
            print("\n".join(failures))
            print("--- stderr ---\n" + run.stderr)
            return 1
        print(reports[0])
        passed = True
        return 0
    finally:
        if data and mounted(data):
            subprocess.run(["umount", data], check=False)
        if passed:
            shutil.rmtree(work, ignore_errors=True)


def describe(snap):
    if snap is None:
        return "absent"
    data, mode = snap
    return f"{len(data)} bytes, mode {mode:o}"


if __name__ == "__main__":
    sys.exit(main())
