#pragma once
/// The root object of the base library: a framework object that answers operations named by text.

#include "svgeom/foundation/platform/object.h"

namespace svgeom {

class OpC;

class SVObject : public CObject
{
    SVGEOM_DECLARE_DYNAMIC(SVObject)
public:
    SVObject() = default;
    SVObject(const SVObject&) = default;
    SVObject& operator=(const SVObject&) = default;
    ~SVObject() override = default;

    /// Answers an operation named by text; true when handled. The root handles none.
    virtual bool Execute(OpC& operation);
    /// A new copy of this object owned by the caller, or null when the class makes none.
    virtual SVObject* Clone() const;
};

} // namespace svgeom
