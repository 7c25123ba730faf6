// A test with a fresh folder of its own (removed with everything in it afterwards), and the
// small file helpers the file tests share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zahlino::test {

class OrdnerTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    // Makes dir: a new folder in the temporary directory, named after Art and the test.
    void OrdnerAnlegen(const std::string& Art) {
        std::random_device r;
        dir = std::filesystem::temp_directory_path() /
              ("zahlino-" + Art + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
               std::to_string(r()));
        std::filesystem::create_directories(dir);
    }
    void OrdnerEntfernen() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void Schreiben(const std::filesystem::path& name, const std::string& bytes) {
        std::ofstream o(dir / name, std::ios::binary);
        o << bytes;
    }
    std::string Lesen(const std::filesystem::path& name) {
        std::ifstream i(dir / name, std::ios::binary);
        std::ostringstream s;
        s << i.rdbuf();
        return s.str();
    }
    // The names in folder d, sorted.
    static std::vector<std::string> Verzeichnisinhalt(const std::filesystem::path& d) {
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(d)) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
};

}  // namespace zahlino::test
