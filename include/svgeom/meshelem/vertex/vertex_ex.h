#pragma once
/// The base of the extension layers through which other modules keep data of their own on a
/// vertex. The vertex owns its layer; the layer names its owner without owning it.

#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

class Vertex;
class VertexFormat;
class VertexSegment;

class VertexEx : public CObject
{
public:
    /// What `GetData` answers in the base class.
    static constexpr DWORD kBaseData = 1984;

    /// No owner, type 0.
    VertexEx() = default;
    /// Owner and type of src, or as the default for a null src.
    explicit VertexEx(const VertexEx* src);
    /// Type 0, owned by a new vertex of format f to which the layer is attached.
    VertexEx(bool, VertexFormat* f);
    ~VertexEx() override = default;

    void Serialize(CArchive&) override {}
    /// The vertex that the layer makes at the edge's split; null in the base.
    virtual Vertex* Bifurcate(VertexSegment* segment);
    virtual DWORD GetData() { return kBaseData; }
    virtual void SetData(DWORD) {}
    virtual void UpdateState(DWORD_PTR) {}
    /// A new layer owned by a new vertex of format f; null in the base, which cannot be cloned.
    virtual VertexEx* Clone(VertexFormat* f);

    Vertex* GetOwner() const { return m_pOwner; }
    void SetOwner(Vertex* owner) { m_pOwner = owner; }
    unsigned char GetType() const { return m_btType; }
    /// True for a null layer or one without owner; otherwise whether the owner's layer is this one.
    static bool IsValidLink(const VertexEx* layer);
    bool IsValidLink() const { return IsValidLink(this); }

protected:
    void SetType(unsigned char type) { m_btType = type; }

private:
    Vertex* m_pOwner = nullptr;
    std::uint8_t m_btType = 0;
};

} // namespace svgeom
