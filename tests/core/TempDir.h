#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <random>
#endif

namespace testtext {

// A directory of its own, made exclusively (mkdtemp), so that two checkouts or
// two runs on one machine never share or delete each other's files; removed
// with everything in it when the object goes.
class TempDir {
public:
    explicit TempDir(const std::string& label = "test") {
        namespace fs = std::filesystem;
        std::string name = "slmed_";
        for (char c : label) // test names may hold "/" (parameterised suites)
            name += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
#ifdef _WIN32
        std::random_device rd;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const fs::path p = fs::temp_directory_path() / (name + "_" + std::to_string(rd()));
            if (fs::create_directory(p))
                path_ = p;
        }
#else
        std::string pattern = (fs::temp_directory_path() / (name + "_XXXXXX")).string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
#endif
        if (path_.empty())
            throw std::runtime_error("cannot make a temporary directory for " + label);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const {
        return path_;
    }
    std::filesystem::path operator/(const std::string& name) const {
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

// The running test's name, for labelling its directory.
inline std::string currentTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "_" + info->name() : "test";
}

} // namespace testtext
