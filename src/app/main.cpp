// haulyard: the player's program.
#include <cstdio>

int main() {
  std::puts("haulyard");
  return 0;
}
