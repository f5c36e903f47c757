// haulyard-dev: the game on a virtual clock, for scripts, checks and tests.
#include <cstdio>

int main() {
  std::puts("haulyard-dev");
  return 0;
}
