/*
 * Writes one model as an IQM file. save() turns mesh and skeleton into the file's axes with
 * toFile, adds the joints, samples each clip into frames and leaves the writing to iqm::save.
 * Joints, the joint numbers in the vertices and the transforms in each frame all follow the
 * skeleton's order, so they must stay in step.
 */
#include "ModelFile.h"
#include "IqmWriter.h"

namespace {

// Engine (x, y, z) is IQM (x, −z, y): the engine's y is the file's z.
glm::vec3 toFile(glm::vec3 v) {
    return glm::vec3(v.x, -v.z, v.y);
}

// The axis change is a pure rotation, so w stays and the vector part converts like a position: a
// turn about engine y becomes one about file z.
glm::quat toFile(glm::quat q) {
    return glm::quat(q.w, q.x, -q.z, q.y);
}

}  // namespace

bool ModelFile::save(const std::string& fullPath, std::string* error) const {
    iqm::IqmModel model;
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::u8vec4> indexes, weights;
    for (const ForgeVertex& v : mesh.vertices()) {
        positions.push_back(toFile(v.position));
        normals.push_back(toFile(v.normal));
        uvs.push_back(v.uv);
        indexes.push_back(glm::u8vec4(v.joint, 0, 0, 0));
        weights.push_back(glm::u8vec4(255, 0, 0, 0));
    }
    model.addPositions(positions);
    model.addTexCoords(uvs);
    model.addNormals(normals);
    if (skeleton.size() > 0)
        model.addBlend(indexes, weights);
    model.triangles = mesh.triangles();
    model.meshes.push_back(iqm::IqmMesh{"body", material, 0, uint32_t(positions.size()), 0,
                                        uint32_t(model.triangles.size())});
    for (size_t j = 0; j < skeleton.size(); ++j) {
        iqm::IqmJoint joint;
        joint.name = skeleton.joints()[j].name;
        joint.parent = skeleton.joints()[j].parent;
        joint.bind.translate = toFile(skeleton.localOffset(int(j)));
        model.joints.push_back(joint);
    }
    for (const Clip& clip : clips) {
        // frames.size() is read before sampling, while it still equals the index of this clip's
        // first frame.
        iqm::IqmAnimation anim{clip.name, uint32_t(model.frames.size()), uint32_t(clip.frames), 30.0f, clip.loop};
        for (int f = 0; f < clip.frames; ++f) {
            // A loop stops short of 1 because that would repeat its first frame: four frames give
            // 0, 0.25, 0.5 and 0.75. A one-shot clip reaches 1, and a single frame uses 0.
            float t = clip.loop ? float(f) / clip.frames : (clip.frames > 1 ? float(f) / (clip.frames - 1) : 0.0f);
            Pose pose = skeleton.restPose();
            clip.pose(t, pose);
            std::vector<iqm::IqmTransform> frame;
            for (size_t j = 0; j < skeleton.size(); ++j) {
                iqm::IqmTransform tr;
                tr.translate = toFile(skeleton.localOffset(int(j)) + pose[j].offset);
                tr.rotate = toFile(glm::normalize(pose[j].rotation));
                // Scale swaps y and z without the minus sign, which would mirror the joint.
                tr.scale = glm::vec3(pose[j].scale.x, pose[j].scale.z, pose[j].scale.y);
                frame.push_back(tr);
            }
            model.frames.push_back(frame);
        }
        model.animations.push_back(anim);
    }
    model.comment = "Orvath of Velmire content forge";
    return iqm::save(model, fullPath, error);
}
