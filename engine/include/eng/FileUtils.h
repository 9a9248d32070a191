// Resource lookup and file access. Resources live under one or more resource
// roots; search paths are folders relative to each root (or absolute).
#pragma once
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Roots are tried in order; the default is the current directory. A
    // relative root is taken from the current directory now and kept
    // absolute, so that full paths are absolute and name the same file when
    // they are looked up again.
    void setResourceRoots(const std::vector<std::string>& roots);
    const std::vector<std::string>& getResourceRoots() const { return roots_; }
    // Search paths are tried in the order they were added; the root itself
    // ("") is always tried last.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Absolute path of an existing file, or "" when none is found. An
    // absolute name is returned as it is if the file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    static bool isAbsolutePath(const std::string& path);
    // Whole file as bytes; "" when it cannot be read.
    std::string getStringFromFile(const std::string& name) const;
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;

    // Writable folder with a trailing '/'. Default: $XDG_DATA_HOME/<app>/
    // (or ~/.local/share/<app>/), created on first use; <app> is set by
    // setAppName (default "eng").
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);
    void setAppName(const std::string& name) { appName_ = name; }

    FileUtils();

private:
    std::vector<std::string> roots_;
    std::vector<std::string> searchPaths_;
    mutable std::string writablePath_;
    std::string appName_ = "eng";
};

}  // namespace eng
