/*
 * Gives each test a temporary folder named after the running gtest test, plus helpers to read and
 * write a file's raw bytes and to split or rejoin CR LF lines; binary streams keep line endings
 * untranslated.
 */
#pragma once
// A fresh temporary folder per test (named after it), removed afterwards; the bytes and lines of files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temporary_folder.h"

namespace kv::testing_files {

namespace fs = std::filesystem;

struct TempFolder : test_support::TempFolder {
    TempFolder()
        : test_support::TempFolder("kv-files", ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
};

inline std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The lines of a CR LF file.
inline std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        // The last piece is kept even without CR LF, while a trailing CR LF adds no empty line:
        // "a\r\nb" and "a\r\nb\r\n" both give {"a", "b"}, and "" gives none.
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines, std::size_t count) {
    std::string out;
    // A count past the end stops at the last line, and each line gets its own CR LF.
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) out += lines[i] + "\r\n";
    return out;
}

}  // namespace kv::testing_files
