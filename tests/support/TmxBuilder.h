#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Writes small TMX maps for tests and benchmarks.
class TmxBuilder {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    TmxBuilder(int width, int height, int tileWidth = 16);
    TmxBuilder& property(const std::string& name, const std::string& value);
    // Every cell painted with one gid.
    TmxBuilder& fill(uint32_t gid);
    TmxBuilder& tile(int x, int z, uint32_t gid);
    // The layer's data text as written, replacing the cells.
    TmxBuilder& rawData(const std::string& text);
    // The data element's attributes, `encoding="csv"` unless set.
    TmxBuilder& dataAttributes(const std::string& attributes);
    TmxBuilder& tileset(uint32_t firstGid, const std::string& source);
    // `attributes` as written inside the element, e.g. `type="map" x="0" y="0"`.
    TmxBuilder& object(const std::string& attributes, const Properties& properties = {});
    std::string text() const;
    // Writes the map to `folder`/maps/`name`.tmx; false when it could not be written.
    bool write(const std::string& folder, const std::string& name) const;

private:
    int width, height, tileWidth;
    std::vector<uint32_t> cells;
    std::string data;
    std::string dataAttrs = "encoding=\"csv\"";
    std::string tilesets;
    Properties mapProperties;
    std::vector<std::string> objects;
};

// A fresh data folder under the system's temporary folder, made the base path for its life.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    const std::string& path() const { return folder; }
    bool writeText(const std::string& relative, const std::string& text) const;

private:
    std::string folder;
    std::string previousBase;
};
