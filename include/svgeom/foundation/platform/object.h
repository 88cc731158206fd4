#pragma once
/// The root object and its run-time class records: class names, schemas, dynamic creation by name.

#include "types.h"

#include <string_view>

namespace svgeom {

class CArchive;
class CObject;

/// The run-time class record of a `CObject` class. Records of serialisable classes are listed by
/// name so that an archive or the class registry can create their objects.
struct CRuntimeClass
{
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema; ///< 0xFFFF for classes that are not serialisable; bit 31 marks a versionable schema
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    /// A new object of this class, or null when the class cannot be created by name.
    CObject* CreateObject() const;
    /// True when this class is `base` or derives from it.
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    /// The schema without the versionable mark, as stored in an archive's class record.
    WORD GetStoredSchema() const { return static_cast<WORD>(m_wSchema & 0xFFFF); }
    bool IsSerializable() const { return m_wSchema != kNoSchema; }

    /// The listed record whose class name equals `name` exactly, or null (also for a null name).
    static const CRuntimeClass* FromName(const char* name);
    static const CRuntimeClass* FromName(std::string_view name);
    /// Lists a record under its class name; the first record listed under a name wins.
    static void Register(const CRuntimeClass* record);

    static constexpr UINT kNoSchema = 0xFFFF;
    static constexpr UINT kVersionableSchema = 0x80000000;
};

/// Root of every object with run-time class information.
class CObject
{
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    /// Reads or writes the object's body; the root has none.
    virtual void Serialize(CArchive& ar);
    bool IsKindOf(const CRuntimeClass* record) const;
    bool IsSerializable() const;

    static const CRuntimeClass classCObject;
    static const CRuntimeClass* GetThisClass() { return &classCObject; }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

/// The run-time class record of `Class`.
#define RUNTIME_CLASS(Class) (&Class::class##Class)

/// Declares the run-time class of a class that is not created by name.
#define SVGEOM_DECLARE_DYNAMIC(Class)                                                                                  \
public:                                                                                                                \
    static const ::svgeom::CRuntimeClass class##Class;                                                                 \
    static const ::svgeom::CRuntimeClass* GetThisClass()                                                               \
    {                                                                                                                  \
        return &class##Class;                                                                                          \
    }                                                                                                                  \
    const ::svgeom::CRuntimeClass* GetRuntimeClass() const override;                                                   \
                                                                                                                       \
private:

/// Declares the run-time class of a class created by name.
#define SVGEOM_DECLARE_DYNCREATE(Class)                                                                                \
public:                                                                                                                \
    static const ::svgeom::CRuntimeClass class##Class;                                                                 \
    static const ::svgeom::CRuntimeClass* GetThisClass()                                                               \
    {                                                                                                                  \
        return &class##Class;                                                                                          \
    }                                                                                                                  \
    const ::svgeom::CRuntimeClass* GetRuntimeClass() const override;                                                   \
    static ::svgeom::CObject* CreateObject();                                                                          \
                                                                                                                       \
private:

/// Declares the run-time class of a serialisable class; same as DYNCREATE, the schema comes with IMPLEMENT.
#define SVGEOM_DECLARE_SERIAL(Class) SVGEOM_DECLARE_DYNCREATE(Class)

#define SVGEOM_IMPLEMENT_RUNTIMECLASS_(Class, Base, schema, create)                                                    \
    const ::svgeom::CRuntimeClass Class::class##Class = {#Class, static_cast<int>(sizeof(Class)), (schema), (create),  \
                                                         RUNTIME_CLASS(Base)};                                         \
    const ::svgeom::CRuntimeClass* Class::GetRuntimeClass() const                                                      \
    {                                                                                                                  \
        return RUNTIME_CLASS(Class);                                                                                   \
    }                                                                                                                  \
    static const bool svgeom_registered_##Class = (::svgeom::CRuntimeClass::Register(RUNTIME_CLASS(Class)), true);

#define SVGEOM_IMPLEMENT_DYNAMIC(Class, Base)                                                                          \
    SVGEOM_IMPLEMENT_RUNTIMECLASS_(Class, Base, ::svgeom::CRuntimeClass::kNoSchema, nullptr)

#define SVGEOM_IMPLEMENT_DYNCREATE(Class, Base)                                                                        \
    ::svgeom::CObject* Class::CreateObject()                                                                           \
    {                                                                                                                  \
        return new Class;                                                                                              \
    }                                                                                                                  \
    SVGEOM_IMPLEMENT_RUNTIMECLASS_(Class, Base, ::svgeom::CRuntimeClass::kNoSchema, Class::CreateObject)

#define SVGEOM_IMPLEMENT_SERIAL(Class, Base, schema)                                                                   \
    ::svgeom::CObject* Class::CreateObject()                                                                           \
    {                                                                                                                  \
        return new Class;                                                                                              \
    }                                                                                                                  \
    SVGEOM_IMPLEMENT_RUNTIMECLASS_(Class, Base, schema, Class::CreateObject)

} // namespace svgeom
