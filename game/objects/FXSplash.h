#pragma once
#include "FXEntity.h"

// A ring of water that widens and sinks where something fell in.
class FXSplash : public FXEntity {
public:
    FXSplash();
    void start() override;
    void resume() override;
    void update(float dt) override;

protected:
    explicit FXSplash(const char* texture);

private:
    const char* texture;
};
