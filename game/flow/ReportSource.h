#pragma once

class StateReport;

// A scene that adds what it knows to the report written at exit.
class ReportSource {
public:
    virtual ~ReportSource() = default;
    virtual void reportState(StateReport& report) const = 0;
};
