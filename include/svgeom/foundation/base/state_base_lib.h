#pragma once
/// The library-wide state of the base library.

namespace svgeom {

class StateBaseLib
{
public:
    /// The Net mode: interfaces that come in a Std and a Net flavour under one id answer with the
    /// Net one while it is on. Off until the host switches it on.
    static bool IsNet();
    static void SetNet(bool on);
};

} // namespace svgeom
