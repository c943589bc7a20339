#pragma once

namespace Engine {

// When a table the game builds from its shipped files is due to be read: when it is first asked
// for, and once more after the game's late files have come if that first read was before them.
// A browser fetches the bigger level packs once the menu is up, so a table read earlier lacks
// their levels; read again, they get their numbers for the rest of the visit.
class ShippedRead {
public:
    using Pending = bool (*)();

    ShippedRead();
    explicit ShippedRead(Pending latePending);

    bool Due() const;
    // Call as the table is read.
    void Reading();

private:
    Pending _latePending;
    bool _read = false;
    bool _readEarly = false;
};

}  // namespace Engine
