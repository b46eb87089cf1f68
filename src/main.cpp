// Reads the host options, starts the platform backend and runs the game.
#include <cstdio>

#include "core/core.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  Host_options options;
  if (parse_host_options(argc, argv, &options) != 0)
    return 2;
  if (options.help) {
    print_host_usage(stdout);
    return 0;
  }
  if (!data_directory_ready(options))
    return 2;
  if (!platform_open(options))
    return 1;
  set_dump_handler(dump_game_state_file);
  const int status = start_up();
  platform_close();
  return status;
}
