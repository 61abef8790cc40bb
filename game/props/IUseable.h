#pragma once

// Something the player can use when it stands in front of it (a save fire).
class IUseable {
public:
    virtual bool canUse() = 0;
    virtual void use() = 0;
    virtual ~IUseable() = default;
};
