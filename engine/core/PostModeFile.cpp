/*
 * Builds the list of post-processing modes from XML, asking the caller's programOf for each named
 * program and then looking up its uniforms.
 */
#include "PostModeFile.h"
#include "Log.h"

namespace {
uint16_t sizeAttribute(const tinyxml2::XMLElement& element, const char* name) {
    int value = element.IntAttribute(name, 0);
    // Sizes that do not fit 16 bits become 0 instead of wrapping: 70000 would otherwise turn into
    // 4464.
    return value > 0 && value <= 0xFFFF ? uint16_t(value) : 0;
}

PostMode readMode(const tinyxml2::XMLElement& element, const std::function<GLuint(const char*)>& programOf) {
    PostMode mode;
    const char* name = element.Attribute("name");
    mode.name = name ? name : "";
    mode.width = sizeAttribute(element, "width");
    mode.height = sizeAttribute(element, "height");
    mode.ortho = element.IntAttribute("ortho", 0) == 1;
    // A missing attribute counts as selectable, whereas a missing ortho counts as off.
    mode.selectable = element.IntAttribute("selectable", 1) == 1;
    if (const char* program = element.Attribute("program")) {
        mode.program = programOf(program);
        mode.lookUpUniforms();
    }
    return mode;
}
}  // namespace

bool readPostModes(const tinyxml2::XMLDocument& document, std::vector<PostMode>& modes,
                   const std::function<GLuint(const char*)>& programOf) {
    // Cleared before any check, so a failed read leaves an empty list, not the old modes.
    modes.clear();
    // A file that could not be read leaves the document without a root.
    const tinyxml2::XMLElement* root = document.Error() ? nullptr : document.RootElement();
    if (!root) logMessage("Couldn't load post XML\n");
    const tinyxml2::XMLElement* first = root ? root->FirstChildElement("mode") : nullptr;
    if (!first) {
        logMessage("Couldn't find post mode\n");
        return false;
    }
    // An element without a program holds its place only until the next element.
    bool lastHasProgram = true;
    for (const tinyxml2::XMLElement* e = first; e; e = e->NextSiblingElement()) {
        PostMode mode = readMode(*e, programOf);
        // With elements A, B and C where only B lacks a program, C overwrites B and the list is A,
        // C. Starting from true makes the first element a push, so back() is not called on an
        // empty list.
        if (lastHasProgram)
            modes.push_back(std::move(mode));
        else
            modes.back() = std::move(mode);
        lastHasProgram = e->Attribute("program") != nullptr;
    }
    return true;
}
