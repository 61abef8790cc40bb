/*
 * Gathers the parts of a small map through chained calls and puts them together as TMX text, which
 * write() stores under a maps folder. Nothing is checked or escaped on the way, so tests can also
 * produce broken maps, and callers wanting a valid one must pass XML-ready text. TempDataFolder
 * supplies a place for such files and points the engine's base path at it while it exists.
 */
#include "TmxBuilder.h"
#include "core/Files.h"
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

// A negative area gives an empty grid, while the sizes are still written to the map as given.
TmxBuilder::TmxBuilder(int width, int height, int tileWidth)
    : width(width), height(height), tileWidth(tileWidth), cells(size_t(std::max(0, width * height)), 0) {}

TmxBuilder& TmxBuilder::property(const std::string& name, const std::string& value) {
    mapProperties.emplace_back(name, value);
    return *this;
}

TmxBuilder& TmxBuilder::fill(uint32_t gid) {
    std::fill(cells.begin(), cells.end(), gid);
    return *this;
}

TmxBuilder& TmxBuilder::tile(int x, int z, uint32_t gid) {
    // Cells are stored row by row: with width 10, x 3 and z 2 is index 23. at() throws when the
    // index falls outside the grid.
    cells.at(size_t(x + z * width)) = gid;
    return *this;
}

TmxBuilder& TmxBuilder::rawData(const std::string& text) {
    data = text;
    return *this;
}

TmxBuilder& TmxBuilder::dataAttributes(const std::string& attributes) {
    dataAttrs = attributes;
    return *this;
}

TmxBuilder& TmxBuilder::tileset(uint32_t firstGid, const std::string& source) {
    // Turned into text at once, so tilesets appear in the order of the calls.
    tilesets += " <tileset firstgid=\"" + std::to_string(firstGid) + "\" source=\"" + source + "\"/>\n";
    return *this;
}

TmxBuilder& TmxBuilder::object(const std::string& attributes, const Properties& properties) {
    std::string o = "  <object " + attributes;
    // An object without properties closes its own element; otherwise the properties are nested and
    // the element is closed after them.
    if (properties.empty()) {
        o += "/>\n";
    } else {
        o += ">\n   <properties>\n";
        for (auto& [name, value] : properties)
            o += "    <property name=\"" + name + "\" value=\"" + value + "\"/>\n";
        o += "   </properties>\n  </object>\n";
    }
    objects.push_back(o);
    return *this;
}

std::string TmxBuilder::text() const {
    std::string csv = data;
    // Raw text wins over the cells. Setting it to an empty string brings the cells back.
    if (csv.empty()) {
        for (size_t i = 0; i < cells.size(); ++i) {
            csv += std::to_string(cells[i]);
            // No comma follows the last cell, and a line ends after each full row: a 2 by 2 grid
            // of ones reads 1,1, then 1,1 on the next line.
            if (i + 1 < cells.size()) csv += (i + 1) % size_t(std::max(1, width)) ? "," : ",\n";
        }
    }
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" tilewidth=\"" +
         std::to_string(tileWidth) + "\" tileheight=\"16\" infinite=\"0\">\n";
    if (!mapProperties.empty()) {
        s += " <properties>\n";
        for (auto& [name, value] : mapProperties)
            s += "  <property name=\"" + name + "\" value=\"" + value + "\"/>\n";
        s += " </properties>\n";
    }
    s += tilesets;
    s += " <layer id=\"1\" name=\"ground\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\">\n  <data " + dataAttrs + ">\n" + csv + "\n</data>\n </layer>\n";
    s += " <objectgroup id=\"2\" name=\"objects\">\n";
    for (const std::string& o : objects) s += o;
    s += " </objectgroup>\n</map>\n";
    return s;
}

bool TmxBuilder::write(const std::string& folder, const std::string& name) const {
    fs::create_directories(fs::path(folder) / "maps");
    std::ofstream out(fs::path(folder) / "maps" / (name + ".tmx"));
    out << text();
    return bool(out);
}

TempDataFolder::TempDataFolder() {
    static int counter = 0;
    // The process id keeps parallel test programs apart, and the counter keeps several folders
    // within one program apart.
    folder = (fs::temp_directory_path() /
              ("orvath-" + std::to_string(getpid()) + "-" + std::to_string(counter++)))
                 .string();
    fs::create_directories(folder);
    // Saved before it is replaced, so nested folders unwind correctly when they are destroyed in
    // reverse order.
    previousBase = basePath();
    setBasePath(folder);
}

TempDataFolder::~TempDataFolder() {
    // The base path is put back before the folder it pointed to disappears. Removal takes an error
    // code so that a failure does not throw from the destructor.
    setBasePath(previousBase);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

bool TempDataFolder::writeText(const std::string& relative, const std::string& text) const {
    fs::path p = fs::path(folder) / relative;
    // Makes the folders in between, so a relative path such as maps/a.tmx works in a fresh folder.
    fs::create_directories(p.parent_path());
    std::ofstream out(p);
    out << text;
    return bool(out);
}
