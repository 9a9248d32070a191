// Resource lookup over roots and search paths, whole-file reads and writes,
// and the per-user writable folder.
#include "eng/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "eng/Log.h"

namespace eng {

namespace {

// Lookup turns a name into the path of an existing regular file by trying each root with its
// search paths, and getStringFromFile and isFileExist both go through that one lookup. Writing and
// removing skip it and use the path exactly as given. The writable folder is worked out on the
// first request and kept; this mutex guards that cached value alone, so roots and search paths
// have no lock here.
std::mutex& writableMutex() {
    static std::mutex m;
    return m;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a file counts, while a folder or a failed stat
    // gives false.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Lexically normalises a relative name; false when it climbs above its own
// start, so that "../x" can never reach outside a root or search path.
bool normaliseRelative(const std::string& name, std::string& out) {
    // Kept parts act as a stack that ".." pops: "a/./b/../c" ends as "a/c", while "a/../../x"
    // fails at the second ".." because the stack is already empty. On failure out is left
    // untouched.
    std::vector<std::string> parts;
    std::stringstream in(name);
    std::string part;
    while (std::getline(in, part, '/')) {
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            if (parts.empty()) {
                return false;
            }
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    out.clear();
    for (const std::string& p : parts) {
        out += out.empty() ? p : "/" + p;
    }
    return true;
}

std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) {
        return name;
    }
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// An empty path stays empty rather than becoming "/", because getWritablePath reads empty as "not
// set yet".
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

void makeFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        log("FileUtils: cannot create folder %s: %s", clipForMessage(path).c_str(), ec.message().c_str());
    }
}

// Fixes the root against the working directory at the time of the call, so a later change of
// directory does not move it. "/a/b/../c/" becomes "/a/c"; if the absolute form cannot be found,
// the root is used as given.
std::string absoluteRoot(const std::string& root) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(root, ec);
    if (ec) {
        log("FileUtils: cannot make resource root %s absolute: %s", clipForMessage(root).c_str(),
            ec.message().c_str());
        return root;
    }
    std::string text = full.lexically_normal().string();
    // "x/." normalises to "x/": without the slash every join stays the same.
    return text.size() > 1 && text.back() == '/' ? text.substr(0, text.size() - 1) : text;
}

std::string defaultDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid for XDG and would land the save in the working directory.
    if (xdg && xdg[0] == '/') {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') {
        return joinPath(home, ".local/share");
    }
    // With neither variable usable, the working directory is the last resort.
    return ".";
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : roots_{absoluteRoot(".")} {}

void FileUtils::setResourceRoots(const std::vector<std::string>& roots) {
    roots_.clear();
    // An empty list falls back to the working directory, so after this call there is at least one
    // root to search.
    for (const std::string& root : roots.empty() ? std::vector<std::string>{"."} : roots) {
        roots_.push_back(absoluteRoot(root));
    }
}

void FileUtils::addSearchPath(const std::string& path) {
    searchPaths_.push_back(path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

// Returns the first match, or "" when nothing fits. Absolute names bypass the roots and are only
// checked for existence.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return "";
    }
    if (isAbsolutePath(name)) {
        return isRegularFile(name) ? name : "";
    }
    std::string clean;
    if (!normaliseRelative(name, clean)) {
        log("FileUtils: refusing a name outside the resource folders: %s", name.c_str());
        return "";
    }
    // Names such as "." or "a/.." reduce to nothing: they mean the folder itself, not a file in
    // it.
    if (clean.empty()) {
        return "";
    }
    // Root order outranks search path order, and a root's own folder comes after its search paths.
    // With roots /a and /b and search path "hd", "x.png" is tried as /a/hd/x.png, /a/x.png,
    // /b/hd/x.png, then /b/x.png.
    for (const std::string& root : roots_) {
        for (const std::string& search : searchPaths_) {
            std::string dir = isAbsolutePath(search) ? search : joinPath(root, search);
            std::string full = joinPath(dir, clean);
            if (isRegularFile(full)) {
                return full;
            }
        }
        std::string full = joinPath(root, clean);
        if (isRegularFile(full)) {
            return full;
        }
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

// A missing file and an empty one both give ""; callers that must tell them apart can ask
// isFileExist.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    if (full.empty()) {
        return "";
    }
    std::ifstream in(full, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    return in ? data.str() : std::string();
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    // Write beside the target and rename, so a crash never leaves half a file.
    std::string temp = fullPath + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Closing before the test matters: buffered bytes may reach the disk only here, and a
        // failure then shows up in the stream state.
        out.close();
        if (!out) {
            log("FileUtils: cannot write %s", fullPath.c_str());
            std::remove(temp.c_str());
            return false;
        }
    }
    // On POSIX, rename replaces an existing target in one step, and the temporary name shares the
    // target's folder, so no copy between filesystems is needed.
    if (std::rename(temp.c_str(), fullPath.c_str()) != 0) {
        log("FileUtils: cannot write %s", fullPath.c_str());
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    return std::remove(fullPath.c_str()) == 0;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(writableMutex());
    // Runs once per unset path: later calls return the cached folder without creating it again,
    // even if it has been deleted since.
    if (writablePath_.empty()) {
        writablePath_ = withSlash(joinPath(defaultDataHome(), appName_));
        makeFolder(writablePath_);
    }
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(writableMutex());
    // An empty path clears the override, so the next getWritablePath goes back to the default
    // folder.
    writablePath_ = withSlash(path);
    if (!writablePath_.empty()) {
        makeFolder(writablePath_);
    }
}

}  // namespace eng
