/*
 * Turns an IqmModel into the bytes of an IQM file and saves them. The model is validated first,
 * since the later steps index frames, joints and arrays without checks of their own. Encoding then
 * writes a zeroed header, appends the sections one by one while noting their counts and offsets,
 * and finally patches the header in place. Animation frames are reduced to 16-bit steps, and
 * channels that stay constant take no frame data.
 */
#include "IqmWriter.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace iqm {
namespace {

// Fifteen letters and the terminating zero fill the 16 bytes exactly.
constexpr char kMagic[16] = "INTERQUAKEMODEL";
constexpr uint32_t kVersion = 2;
constexpr uint32_t kHeaderBytes = 124;
constexpr int kChannels = 10;
constexpr uint32_t kLoopFlag = 1;

// Header words after the magic, in file order.
enum HeaderWord {
    // The enumerators double as indexes into the header array, so their order is the file layout;
    // inserting or moving one shifts the words after it.
    kWordVersion,
    kWordFilesize,
    kWordFlags,
    kWordNumText,
    kWordOfsText,
    kWordNumMeshes,
    kWordOfsMeshes,
    kWordNumVertexArrays,
    kWordNumVertexes,
    kWordOfsVertexArrays,
    kWordNumTriangles,
    kWordOfsTriangles,
    kWordOfsAdjacency,
    kWordNumJoints,
    kWordOfsJoints,
    kWordNumPoses,
    kWordOfsPoses,
    kWordNumAnims,
    kWordOfsAnims,
    kWordNumFrames,
    kWordNumFrameChannels,
    kWordOfsFrames,
    kWordOfsBounds,
    kWordNumComment,
    kWordOfsComment,
    kWordNumExtensions,
    kWordOfsExtensions,
    kHeaderWords
};

// Returns false so that callers can report and leave in one statement. A null error just drops the
// reason.
bool fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

// Fixes the channel order shared by joint records, pose records and frame data. The quaternion
// goes out as x, y, z, w, unlike the w-first order of glm's constructor.
float channelValue(const IqmTransform& t, int channel) {
    switch (channel) {
    case 0: return t.translate.x;
    case 1: return t.translate.y;
    case 2: return t.translate.z;
    case 3: return t.rotate.x;
    case 4: return t.rotate.y;
    case 5: return t.rotate.z;
    case 6: return t.rotate.w;
    case 7: return t.scale.x;
    case 8: return t.scale.y;
    default: return t.scale.z;
    }
}

// Names share one zero-separated block whose first string is the empty one.
class TextBlock {
public:
    // The initial zero byte is the empty string at offset 0, so unnamed items need no entry.
    TextBlock() : bytes_(1, '\0') {}
    // Returns where the text starts in the block, adding it on first use and reusing it
    // afterwards. Adding "body" and then "skin" gives offsets 1 and 6 and a block of 11 bytes.
    uint32_t offset(const std::string& text) {
        if (text.empty()) return 0;
        auto found = offsets_.find(text);
        if (found != offsets_.end()) return found->second;
        uint32_t at = uint32_t(bytes_.size());
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.push_back('\0');
        offsets_.emplace(text, at);
        return at;
    }
    const std::vector<char>& bytes() const { return bytes_; }

private:
    std::vector<char> bytes_;
    std::map<std::string, uint32_t> offsets_;
};

// Appends little-endian values to a byte vector whatever the host's byte order; only bytes()
// copies memory as it is. It holds a reference, so the vector must outlive it.
class ByteSink {
public:
    explicit ByteSink(std::vector<uint8_t>& out) : out_(out) {}
    uint32_t size() const { return uint32_t(out_.size()); }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out_.push_back(uint8_t(v >> (8 * i)));
    }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        u32(bits);
    }
    void u16(uint16_t v) {
        out_.push_back(uint8_t(v));
        out_.push_back(uint8_t(v >> 8));
    }
    void bytes(const void* data, size_t n) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        out_.insert(out_.end(), p, p + n);
    }
    // Every section starts on a 4-byte boundary.
    uint32_t align() {
        while (out_.size() % 4) out_.push_back(0);
        // The size after padding is the offset of the next section: from 5 bytes it pads to 8 and
        // returns 8.
        return size();
    }
    // Overwrites four bytes that were already written and never grows the vector, so the space
    // must be reserved first.
    void patch(uint32_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out_[at + i] = uint8_t(v >> (8 * i));
    }

private:
    std::vector<uint8_t>& out_;
};

// A pose's channel layout: which channels vary over the frames, and their ranges.
struct PoseChannels {
    // Bit c is set when channel c varies. A clear bit means the offset alone is the value in every
    // frame and the scale stays 0.
    uint32_t mask = 0;
    float offset[kChannels] = {};
    float scale[kChannels] = {};
};

// Finds each joint channel's lowest and highest value over all frames. It reads frame 0
// unconditionally, so there must be at least one frame, each with one transform per joint.
std::vector<PoseChannels> quantise(const IqmModel& model) {
    std::vector<PoseChannels> poses(model.joints.size());
    for (size_t p = 0; p < poses.size(); ++p) {
        for (int c = 0; c < kChannels; ++c) {
            float lo = channelValue(model.frames[0][p], c);
            float hi = lo;
            for (const auto& frame : model.frames) {
                lo = std::min(lo, channelValue(frame[p], c));
                hi = std::max(hi, channelValue(frame[p], c));
            }
            poses[p].offset[c] = lo;
            // Exact comparison: any difference at all makes the channel vary. The range is split
            // into 65535 steps, so values from 0 to 65535 would give a scale of 1.
            if (hi > lo) {
                poses[p].mask |= 1u << c;
                poses[p].scale[c] = (hi - lo) / 65535.0f;
            }
        }
    }
    return poses;
}

// Inverts value = offset + steps × scale: value 5 with offset 2 and scale 0.5 gives 6. The scale
// must not be zero, so it is called only for channels in the mask.
uint16_t quantum(float value, float offset, float scale) {
    float steps = std::round((value - offset) / scale);
    // Rounding errors in the division could land just past the ends, and converting an
    // out-of-range float to an integer is undefined.
    return uint16_t(std::clamp(steps, 0.0f, 65535.0f));
}

// Appends the array data and then fills the table at tableAt, which the caller must already have
// reserved at 20 bytes per array.
void writeVertexArrays(const IqmModel& model, ByteSink& sink, uint32_t tableAt) {
    std::vector<const IqmVertexArray*> arrays;
    for (const auto& a : model.vertexArrays) arrays.push_back(&a);
    // Sorts pointers, so the model's own order is untouched and no vertex data is copied.
    std::stable_sort(arrays.begin(), arrays.end(),
                     [](const IqmVertexArray* a, const IqmVertexArray* b) { return a->type < b->type; });
    std::vector<uint32_t> dataAt;
    for (const IqmVertexArray* a : arrays) {
        dataAt.push_back(sink.align());
        sink.bytes(a->data.data(), a->data.size());
    }
    // The table was reserved before the data; fill it in now that the offsets are known.
    for (size_t i = 0; i < arrays.size(); ++i) {
        uint32_t at = tableAt + uint32_t(i) * 20;
        // The second word, the array's flags, is always 0. dataAt follows the sorted order, so
        // index i means the same array in both lists.
        const uint32_t record[5] = {arrays[i]->type, 0, arrays[i]->format, arrays[i]->size, dataAt[i]};
        for (int k = 0; k < 5; ++k) sink.patch(at + 4 * k, record[k]);
    }
}

}  // namespace

// Checks the counts and references that encoding relies on and stops at the first problem. An
// empty model passes.
bool validate(const IqmModel& model, std::string* error) {
    uint32_t seenTypes = 0;
    for (const auto& a : model.vertexArrays) {
        // Also keeps the shift below within 32 bits, so this test has to come first.
        if (a.type > kColour) return fail(error, "custom vertex arrays are not supported");
        if (seenTypes & (1u << a.type)) return fail(error, "two vertex arrays of type " + std::to_string(a.type));
        seenTypes |= 1u << a.type;
        uint32_t bytes = formatBytes(a.format);
        if (bytes == 0 || a.size == 0 || a.size > 4)
            return fail(error, "vertex array of type " + std::to_string(a.type) + " has a bad format or size");
        // Ten vertices of three floats must hold exactly 120 bytes. This also catches arrays added
        // with a different vertex count from the first.
        if (a.data.size() != size_t(model.vertexCount) * a.size * bytes)
            return fail(error, "vertex array of type " + std::to_string(a.type) + " does not hold one value per vertex");
    }
    for (const auto& t : model.triangles)
        if (t.x >= model.vertexCount || t.y >= model.vertexCount || t.z >= model.vertexCount)
            return fail(error, "triangle index beyond the vertices");
    // The sums are taken in 64 bits so that a huge start plus a count cannot wrap round and pass.
    for (const auto& m : model.meshes)
        if (uint64_t(m.firstVertex) + m.numVertexes > model.vertexCount ||
            uint64_t(m.firstTriangle) + m.numTriangles > model.triangles.size())
            return fail(error, "mesh " + m.name + " reaches beyond the vertices or triangles");
    // Parents must come before children, so joint 0 can only be a root. Any negative parent counts
    // as a root.
    for (size_t j = 0; j < model.joints.size(); ++j)
        if (model.joints[j].parent >= int32_t(j))
            return fail(error, "joint " + model.joints[j].name + " does not follow its parent");
    for (const auto& frame : model.frames)
        if (frame.size() != model.joints.size()) return fail(error, "a frame does not hold one pose per joint");
    for (const auto& a : model.animations)
        if (uint64_t(a.firstFrame) + a.numFrames > model.frames.size())
            return fail(error, "animation " + a.name + " reaches beyond the frames");
    return true;
}

// The file vector is cleared first, so it is empty when validation fails.
bool encode(const IqmModel& model, std::vector<uint8_t>& file, std::string* error) {
    file.clear();
    if (!validate(model, error)) return false;

    // Every name is registered before the text section is written. The offset calls further down
    // then only look names up; one missed here would be appended too late to reach the file.
    TextBlock text;
    for (const auto& m : model.meshes) {
        text.offset(m.name);
        text.offset(m.material);
    }
    for (const auto& j : model.joints) text.offset(j.name);
    for (const auto& a : model.animations) text.offset(a.name);

    uint32_t header[kHeaderWords] = {};
    header[kWordVersion] = kVersion;
    ByteSink sink(file);
    sink.bytes(kMagic, sizeof kMagic);
    // Reserves the header's space. Its real values are known only after the sections are written,
    // and sections that are skipped keep a zero count and offset.
    for (uint32_t word : header) sink.u32(word);

    header[kWordNumText] = uint32_t(text.bytes().size());
    header[kWordOfsText] = sink.align();
    sink.bytes(text.bytes().data(), text.bytes().size());

    if (!model.meshes.empty()) {
        header[kWordNumMeshes] = uint32_t(model.meshes.size());
        header[kWordOfsMeshes] = sink.align();
        for (const auto& m : model.meshes) {
            sink.u32(text.offset(m.name));
            sink.u32(text.offset(m.material));
            sink.u32(m.firstVertex);
            sink.u32(m.numVertexes);
            sink.u32(m.firstTriangle);
            sink.u32(m.numTriangles);
        }
    }

    if (!model.vertexArrays.empty()) {
        header[kWordNumVertexArrays] = uint32_t(model.vertexArrays.size());
        header[kWordNumVertexes] = model.vertexCount;
        header[kWordOfsVertexArrays] = sink.align();
        // Five zero words per array hold the table's place ahead of the data it points to.
        for (size_t i = 0; i < model.vertexArrays.size() * 5; ++i) sink.u32(0);
        writeVertexArrays(model, sink, header[kWordOfsVertexArrays]);
    }

    if (!model.triangles.empty()) {
        header[kWordNumTriangles] = uint32_t(model.triangles.size());
        header[kWordOfsTriangles] = sink.align();
        for (const auto& t : model.triangles) {
            sink.u32(t.x);
            sink.u32(t.y);
            sink.u32(t.z);
        }
    }

    if (!model.joints.empty()) {
        header[kWordNumJoints] = uint32_t(model.joints.size());
        header[kWordOfsJoints] = sink.align();
        for (const auto& j : model.joints) {
            sink.u32(text.offset(j.name));
            // All negative parents are written as -1.
            sink.i32(j.parent < 0 ? -1 : j.parent);
            for (int c = 0; c < kChannels; ++c) sink.f32(channelValue(j.bind, c));
        }
    }

    // Each pose record holds the parent, the mask, ten offsets and ten scales, 88 bytes in all.
    // The frame data follows the last record.
    if (!model.frames.empty()) {
        std::vector<PoseChannels> poses = quantise(model);
        uint32_t channels = 0;
        if (!poses.empty()) {
            header[kWordNumPoses] = uint32_t(poses.size());
            header[kWordOfsPoses] = sink.align();
        }
        for (size_t p = 0; p < poses.size(); ++p) {
            sink.i32(model.joints[p].parent < 0 ? -1 : model.joints[p].parent);
            sink.u32(poses[p].mask);
            for (float v : poses[p].offset) sink.f32(v);
            for (float v : poses[p].scale) sink.f32(v);
            // Counts the 16-bit values that one frame takes. Two joints with three and one varying
            // channels give 4, or 8 bytes a frame.
            channels += uint32_t(__builtin_popcount(poses[p].mask));
        }
        header[kWordNumFrames] = uint32_t(model.frames.size());
        header[kWordNumFrameChannels] = channels;
        // When nothing varies there is no frame data and the offset stays 0, though the frame
        // count is still written.
        if (channels) header[kWordOfsFrames] = sink.align();
        // Frame by frame, then joint, then ascending channel. The skipped channels must match the
        // mask in the pose record, because the values carry no labels.
        for (const auto& frame : model.frames)
            for (size_t p = 0; p < poses.size(); ++p)
                for (int c = 0; c < kChannels; ++c)
                    if (poses[p].mask & (1u << c))
                        sink.u16(quantum(channelValue(frame[p], c), poses[p].offset[c], poses[p].scale[c]));
    }

    if (!model.animations.empty()) {
        header[kWordNumAnims] = uint32_t(model.animations.size());
        header[kWordOfsAnims] = sink.align();
        for (const auto& a : model.animations) {
            sink.u32(text.offset(a.name));
            sink.u32(a.firstFrame);
            sink.u32(a.numFrames);
            sink.f32(a.frameRate);
            sink.u32(a.loop ? kLoopFlag : 0);
        }
    }

    if (!model.comment.empty()) {
        // The count includes the terminating zero, which is written too.
        header[kWordNumComment] = uint32_t(model.comment.size() + 1);
        header[kWordOfsComment] = sink.align();
        sink.bytes(model.comment.c_str(), model.comment.size() + 1);
    }

    // The file size includes the final padding. Patching comes last, once all the header words are
    // set.
    header[kWordFilesize] = sink.align();
    for (int i = 0; i < kHeaderWords; ++i) sink.patch(sizeof kMagic + 4 * i, header[i]);
    static_assert(sizeof kMagic + 4 * kHeaderWords == kHeaderBytes);
    return true;
}

// Encodes fully in memory before opening the path, so an invalid model leaves an existing file
// alone.
bool save(const IqmModel& model, const std::string& path, std::string* error) {
    std::vector<uint8_t> file;
    if (!encode(model, file, error)) return false;
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return fail(error, "cannot create " + path);
    bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Buffered bytes may fail to reach the disk only on closing, so that result counts too.
    // Calling fclose first in the expression closes the file even after a short write.
    written = std::fclose(out) == 0 && written;
    return written || fail(error, "cannot write " + path);
}

}  // namespace iqm
