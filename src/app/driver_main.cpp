// murkholm-driver: the headless game, run by a script from a file or standard input.
#include <fstream>
#include <iostream>

#include "app/driver.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: murkholm-driver [SCRIPT]\n";
    return 2;
  }
  std::ifstream file;
  if (argc == 2) {
    file.open(argv[1]);
    if (!file) {
      std::cerr << "murkholm-driver: cannot read " << argv[1] << '\n';
      return 2;
    }
  }
  murk::Driver driver;
  return driver.run_script(argc == 2 ? file : std::cin, std::cout, std::cerr);
}
