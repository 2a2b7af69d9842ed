// Writes the starting corpus of the save-loader fuzzer into the folder given: a small save with
// every shape of the format, as a payload and as a whole framed file.
#include <fstream>
#include <iostream>
#include <string>

#include "tests/support/存档样本.h"
#include "world/saves/存档编码.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: save_fuzz_seed CORPUS_DIR\n";
    return 2;
  }
  const std::string 目录 = argv[1];
  const 存档样本 样本;
  const std::string 文件 = 存档编码::编码(*样本.数据(2, 2, 3, 2));
  std::ofstream(目录 + "/seed-file", std::ios::binary) << 文件;
  std::ofstream(目录 + "/seed-payload", std::ios::binary) << 存档编码::拆封(文件);
  std::ofstream(目录 + "/seed-empty", std::ios::binary)
      << 存档编码::拆封(存档编码::编码(存档数据{}));
  return 0;
}
