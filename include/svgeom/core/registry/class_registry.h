#pragma once
/// The class registry: creates and classifies the library's objects by name, keeps the records of
/// the section classes, and hands hosts `ITypeManager` to delete the vertex arrays it gave them.

#include "class_registry_info.h"
#include "class_registry_kinds.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/platform/ptr_array.h"

#include <memory>

namespace svgeom {

class Elemt;
class Section;
class SectionInfo;

/// Deletes arrays of objects that the library handed to a host.
struct ITypeManager : IUnknown
{
    static constexpr GUID kIid = MakeGuid("4ABE6E97-D102-415D-8451-F8A0EE59D3BE");
    /// Deletes every element of `objects` as an object of the type named by `typeName`
    /// ("VertDataExt" or "Vertex"); the array itself stays the caller's.
    virtual HRESULT DeleteObjects(CPtrArray* objects, const CString* typeName) = 0;

protected:
    ~ITypeManager() = default;
};

/// The map of registered classes, keyed by run-time class name, with the section records beside it.
/// Every search that is not a lookup by key takes the first match in the map's iteration order.
class ClassRegistry : public CMapStringToOb
{
public:
    ClassRegistry();
    ~ClassRegistry() override;
    ClassRegistry(const ClassRegistry&) = delete;
    ClassRegistry& operator=(const ClassRegistry&) = delete;

    /// Empties the registry, then registers the root element class (for hosts).
    void Init();

    /// Registers with short and user name both the run-time name.
    ClassInfo* RegisterClass(const CRuntimeClass* rtClass);
    ClassInfo* RegisterClass(const CRuntimeClass* rtClass, const CString& shortName, const CString& userName);
    /// The registration proper: null for a null class or one registered before (the first record
    /// stays). An empty user name takes the short name.
    ClassInfo* RegisterClass(const CRuntimeClass* rtClass, const CString& shortName, const CString& userName,
                             const CRuntimeClass* editorClass, const CRuntimeClass* auxClass);
    /// Registers a section class under the short name of its kind; null for a kind without one.
    ClassInfo* RegisterSection(const CRuntimeClass* rtClass, ESectType kind, const CString& userName);
    /// Creates the section record of a registered class; null for an empty name, a class without a
    /// class record, or one that has a section record already.
    SectionInfo* RegisterSection(const CString& className, int axialKnots, bool closed, int lineCount, bool hasEdge);
    /// False when the class is not registered.
    bool RegisterTester(const CString& className, const CRuntimeClass* testerClass);
    /// Lists `info` under `className`; with `addRef` the record gains a reference.
    void SetAt(const char* className, ClassInfo* info, bool addRef);
    /// Releases every class record and section record and empties both maps.
    void RemoveAll();

    /// Attaches an extension object, which the registry destroys with itself; one attached before
    /// is left as it is.
    void AttachExLayer(ObjectEx* layer) { m_pExLayer = layer; }
    ObjectEx* GetEx() const { return m_pExLayer; }

    bool IsRegistered(const CString& className) const;
    const CRuntimeClass* GetRTClass(const CString& className) const;
    /// The record listed under a run-time class name, or null.
    ClassInfo* GetInfo(const CString& className) const;
    /// The first record whose short name equals `shortName` exactly.
    ClassInfo* Find(const CString& shortName) const;
    /// The first record of exactly this class.
    ClassInfo* Find(const CRuntimeClass* rtClass) const;
    /// The record of the class or of its nearest registered base class.
    ClassInfo* FindEx(const CRuntimeClass* rtClass) const;
    const CRuntimeClass* GetEditorRTClass(const Section* section) const;
    /// Copies the short name of the class with its terminator; false when the class is not registered
    /// or the name does not fit `size` bytes (the buffer is then left untouched).
    bool GetShortName(const CString& className, char* buffer, unsigned size) const;

    /// A new object of the class with this run-time name, or null.
    Elemt* CreateObject(const CString& className) const;
    /// A new object of the class with this short name, or null.
    CObject* CreateObjectShort(const char* shortName) const;
    /// The tester object of the class with this short name or of its nearest registered base; the
    /// same object on every call.
    CObject* CreateTester(const CString& shortName) const;
    /// True unless a registered class strictly derived from `rtClass` describes `object`.
    bool IsActualClass(const CObject* object, const CRuntimeClass* rtClass) const;
    /// The record after the named one in iteration order, cyclically; the first for an unknown name.
    ClassInfo* GetNextInfo(const CString& className) const;
    /// `GetNextInfo` among the registered classes derived from `family`.
    ClassInfo* GetNextRelative(const CRuntimeClass* family, const CRuntimeClass* current) const;

    /// Fills `out` with every record whose class derives from `rtClass`.
    void SelectDerivedClasses(const CRuntimeClass* rtClass, ClassRegistry& out) const;
    /// Fills `out` with every record whose class derives from `rtClass` or from which it derives.
    void SelectRelatedClasses(const CRuntimeClass* rtClass, ClassRegistry& out) const;
    void SelectRelatedClasses(const CRuntimeClass* rtClass, CPtrArray& out) const;

    /// Persisted pointers are not mapped: always null, so they come back null after a load.
    void* GetMapped(void* stored) const;
    /// Records nothing (see `GetMapped`).
    void MapPointers(void* stored, void* object);

    CMapStringToOb* GetSectionInfo() { return &m_mapSections; }
    SectionInfo* GetSectionInfo(const char* className) const;
    /// Copies the section record of the class into `out`; false when it has none.
    bool GetSectionInfo(const CString& className, SectionInfo& out) const;
    SectionInfo* GetSectionInfo(ESectType kind) const;
    /// The section record of the class registered under this short name.
    SectionInfo* FindSection(const char* shortName) const;
    bool HasAxiBase(const CString& className) const;

    /// The short names of the section kinds that have one: "3DSection", "SORSection",
    /// "MeshSection", "SegmentStrip".
    static const char* GetSectionShortName(ESectType kind);
    /// The straight or arc segment class of a line family; null for other types or families.
    static const CRuntimeClass* GetSegmentRTClass(CMLine::ESegmentType type, const CRuntimeClass* family);
    /// The segment class of a family by the lower-cased name "2dline" or "2darc".
    static const CRuntimeClass* GetRTClassByUserName(const char* name, const CRuntimeClass* family);

    HRESULT QueryInterface(REFIID iid, void** out);
    ULONG AddRef();
    /// Never destroys the registry.
    ULONG Release();
    ITypeManager* GetTypeManager() { return &m_xTypeManager; }

    /// The number of registries alive.
    static int m_nInstance;

private:
    /// Deletes one vertex handed out to a host, first with its extension data when asked. Defined
    /// with the mesh elements.
    static void DeleteHostVertex(void* vertex, bool withExtension);

    class XTypeManager : public InterfacePart<ClassRegistry, ITypeManager>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT DeleteObjects(CPtrArray* objects, const CString* typeName) override;
    };
    friend class InterfacePart<ClassRegistry, ITypeManager>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    template <typename Test>
    void SelectInto(ClassRegistry& out, Test test) const;

    XTypeManager m_xTypeManager;
    LONG m_nRef = 1;
    CMapStringToOb m_mapSections;
    ObjectEx* m_pExLayer = nullptr;
};

/// The registry that start-up fills.
extern ClassRegistry theClassRegistry;

} // namespace svgeom
