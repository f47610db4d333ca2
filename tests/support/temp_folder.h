#pragma once
// A fresh folder per test, removed afterwards, plus small file helpers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/log.h"

namespace eq::test {

// A folder of this run's own under the temp folder: builds in other checkouts may run the
// same tests at the same time.
inline std::string makeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setStderrEnabled(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "eq_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  std::string path(const std::string& file) const { return folder_ + "/" + file; }
  void writeFile(const std::string& file, const std::string& bytes) const {
    std::ofstream(path(file), std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& file) const {
    std::ifstream in(path(file), std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
  }
  bool exists(const std::string& file) const { return std::filesystem::exists(path(file)); }

  std::string folder_;
};

}  // namespace eq::test
