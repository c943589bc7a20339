#pragma once

namespace Platform {

// A scene load or unload under way; done on a later frame.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    void Complete() { _done = true; }

private:
    bool _done = false;
};

}  // namespace Platform
