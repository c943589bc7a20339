#include "levels/ShippedRead.h"

#include "platform/LateFiles.h"

namespace Engine {

ShippedRead::ShippedRead() : ShippedRead(Platform::LateFiles::Pending) {}

ShippedRead::ShippedRead(Pending latePending) : _latePending(latePending) {}

bool ShippedRead::Due() const { return !_read || (_readEarly && !_latePending()); }

void ShippedRead::Reading() {
    _readEarly = _latePending();
    _read = true;
}

}  // namespace Engine
