#pragma once

// Told that a menu or panel was left.
class UIDoneHandler {
public:
    virtual ~UIDoneHandler() = default;
    virtual void done() = 0;
};
