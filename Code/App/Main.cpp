// Entry of the game program. Start-up grows step by step as the subsystems
// behind it come into being; each step that runs says so on the terminal.
#include <cstdio>

int main(int argc, char** argv)
{
  (void)argc;
  (void)argv;
  std::printf("zorvath: started\n");
  return 0;
}
