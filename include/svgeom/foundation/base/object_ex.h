#pragma once
/// An extension object: what another module attaches to an object of this library to extend it.
/// It answers command records about its owner and is reference counted.

#include "ref_obj.h"

namespace svgeom {

class MMC;
class QC;

class ObjectEx : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(ObjectEx)
public:
    ObjectEx() = default;
    ~ObjectEx() override = default;

    using RefObj::Execute;
    /// Answers a record about the owner; true when handled. The base handles none.
    virtual bool Execute(QC& record);
    /// Hears of a modification of the owner; the base ignores it.
    virtual void OnModified(MMC* /*record*/) {}
    /// Links the owner; the link is weak and the owner clears it with `DetachOwner`.
    virtual void AttachOwner(CObject* owner) { m_pOwner = owner; }
    virtual void DetachOwner() { m_pOwner = nullptr; }
    CObject* GetOwner() const { return m_pOwner; }

private:
    CObject* m_pOwner = nullptr;
};

} // namespace svgeom
