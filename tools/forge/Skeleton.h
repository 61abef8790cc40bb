#pragma once
// Joints in engine axes with identity bind rotations, so a joint's animated rotation is
// also its attachment frame, and the clips that move them.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

struct ForgeJoint {
    std::string name;
    int parent = -1;
    glm::vec3 position{0.0f};  // model space, bind pose
};

// One joint's change from the bind pose in a frame.
struct JointMotion {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 offset{0.0f};
    glm::vec3 scale{1.0f};
};

using Pose = std::vector<JointMotion>;

// Degrees: pitch about x (positive tips +y towards +z), then yaw about y, roll about z.
glm::quat euler(float pitch, float yaw = 0.0f, float roll = 0.0f);

// An animation: `pose(t, pose)` fills the motions for t in [0, 1] (a looping clip never
// reaches 1: its last frame leads back into the first).
struct Clip {
    std::string name;
    int frames = 1;
    bool loop = false;
    std::function<void(float t, Pose& pose)> pose;
};

class Skeleton {
public:
    int add(const std::string& name, int parent, glm::vec3 position);
    int find(const std::string& name) const;
    size_t size() const { return joints_.size(); }
    const std::vector<ForgeJoint>& joints() const { return joints_; }
    glm::vec3 localOffset(int joint) const;
    Pose restPose() const { return Pose(joints_.size()); }

private:
    std::vector<ForgeJoint> joints_;
};

// Smooth 0 → 1 between edges a and b.
float ease(float a, float b, float t);
// Linear blend of two numbers.
float blendTo(float from, float to, float t);
