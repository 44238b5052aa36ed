#pragma once
// A fresh temporary folder, named `prefix`-pid-serial (then -`suffix` when one is given), removed
// with everything in it when the object goes.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace kv::test_support {

class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix, const std::string& suffix = {}) {
        static std::atomic<int> n{0};
        std::string name = prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++);
        if (!suffix.empty()) name += "-" + suffix;
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace kv::test_support
