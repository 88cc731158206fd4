#pragma once
/// `OW`, a reference to an object of one of the library's shape or scene kinds: the object's
/// address with its kind code. It holds no reference; whoever fills it keeps the object alive.

#include <cstdint>

namespace svgeom {

class OW
{
public:
    /// The kinds of object that a reference can name.
    enum EType : std::int32_t
    {
        eTypeNone = 0,
        eTypeSceneItem = 1,
        eTypeBoxOriented = 9,
        eTypePolygon3D = 11,
        eTypeSphere = 12,
        eTypeCapsule = 14,
        eTypeRectangle = 18,
    };

    /// Names nothing.
    OW() = default;
    OW(void* object, EType type) : m_pObject(object), m_eType(type) {}
    OW(const OW&) = default;
    OW& operator=(const OW&) = default;
    virtual ~OW() = default;

    void Set(void* object, EType type)
    {
        m_pObject = object;
        m_eType = type;
    }
    /// Back to naming nothing.
    void Reset() { Set(nullptr, eTypeNone); }
    void Copy(const OW& other) { *this = other; }

    void* GetObject() const { return m_pObject; }
    EType GetType() const { return m_eType; }
    /// The kind alone, the object cleared: how a caller asks for an object of that kind.
    void SetType(EType type) { Set(nullptr, type); }
    bool IsSceneItem() const { return m_eType == eTypeSceneItem; }

private:
    void* m_pObject = nullptr;
    EType m_eType = eTypeNone;
};

} // namespace svgeom
