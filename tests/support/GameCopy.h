#pragma once
#include <string>

// The built game in a folder of its own, for runs on data a test changes: the program is
// copied (it finds its data beside itself) and every data file is linked, so that a test
// may write a file over one or leave one out without touching the build.
class GameCopy {
public:
    explicit GameCopy(const std::string& name);
    const std::string& folder() const { return root; }
    std::string program() const { return root + "/orvath"; }
    // Writes `relative` (e.g. "maps/broken.tmx") in place of whatever the build has there.
    bool write(const std::string& relative, const std::string& text) const;
    bool remove(const std::string& relative) const;

private:
    std::string root;
};
