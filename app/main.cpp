#include <cstdio>

int main() {
  std::puts("marquet");
  return 0;
}
