#pragma once

// One step of a sequence built in code: begun once, then asked each frame whether the
// sequence may go on to the next.
class CustomSequenceStep {
public:
    CustomSequenceStep() = default;
    virtual ~CustomSequenceStep() = default;
    CustomSequenceStep(const CustomSequenceStep&) = delete;
    CustomSequenceStep& operator=(const CustomSequenceStep&) = delete;

    virtual void begin() = 0;
    virtual bool isDone() { return true; }
};
