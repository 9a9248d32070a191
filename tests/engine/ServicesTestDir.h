// A fresh temporary folder per test, removed with everything in it at the end.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Gives a test a private folder made by mkdtemp, hands out paths inside it, and deletes the folder
// when the object dies. Copying is off because two owners of one path would each delete it.
class ServicesTestDir {
public:
    ServicesTestDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "eng-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ServicesTestDir() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ServicesTestDir(const ServicesTestDir&) = delete;
    ServicesTestDir& operator=(const ServicesTestDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Writes a file, creating its folders.
    std::string write(const std::string& name, const std::string& data) const {
        std::string full = *this / name;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary) << data;
        return full;
    }
    static std::string read(const std::string& full) {
        std::ifstream in(full, std::ios::binary);
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string path_;
};
