#pragma once
/// The command record of the inter-module bus. A requester builds one on its stack, addresses it to
/// a module, fills a kind, a sub-code and arguments, and hands it to the module object; the answer
/// comes back in the same record.

#include "object_type.h"
#include "qc_codes.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>
#include <utility>

namespace svgeom {

class QC
{
public:
    /// Object kinds in the numbering of command records.
    enum EObjecType : std::int32_t
    {
        eQcObjNone = 0,
        eQcObjMetrics = 1, ///< a metric request
        eQcObjModel = 2,
        eQcObjModelDeletion = 3,
        eQcObjLegacyItem = 5, ///< a scene item made from a legacy entity
        eQcObjMesh = 11,
        eQcObjTopologyChange = 12, ///< a change of a mesh's topology
        eQcObjSectionRequest = 16, ///< a request about a model or a section
        eQcObjAny = 20,            ///< an object whose type is asked or converted
        eQcObjItemRequest = 24,    ///< a request about scene items
        eQcObjMaterial = 29,
        eQcObjTexture = 30,
        eQcObjLabel = 31,
        eQcObjViewItem = 32,
        eQcObjGraphicsSection = 33,
        eQcObjMeasurementLabel = 34,
        eQcObjDebugViewer = 35,
        eQcObjSegmentStripSection = 39,
        eQcObjPointArraySection = 40,
        eQcObjSweptSection = 41,   ///< a lofted or revolved section to convert
        eQcObjContextRequest = 43, ///< a context request of a section
        eQcObjViewFrustum = 44,
        eQcObjDebugProbe = 45,
    };

    static constexpr int kValueCount = 5;
    static constexpr int kFlagCount = 3;
    static constexpr int kPointerCount = 5;
    static constexpr int kIntegerCount = 5;

    /// A record addressed to no module of the suite.
    QC() = default;
    explicit QC(const GUID* moduleID) : m_pModuleID(moduleID) {}
    /// An interface request: the module to ask and the interface wanted.
    QC(const GUID* moduleID, const GUID* interfaceID) : m_pModuleID(moduleID), m_pInterfaceID(interfaceID) {}
    QC(const QC&) = default;
    QC& operator=(const QC&) = default;
    virtual ~QC() = default;

    /// Resets every field but the module id, for reuse of the record.
    void Construct();

    bool IsAddressedTo(const GUID& moduleID) const { return m_pModuleID && *m_pModuleID == moduleID; }

    /// The record's number for one of the library's object kinds. An object of the view module
    /// (`eObjTypeViewItem`) is a view item here; other kinds keep their number, so no item becomes
    /// a model.
    static EObjecType EObjectTypeToQc(EObjectType type);

    const GUID* m_pModuleID = nullptr;
    const GUID* m_pInterfaceID = nullptr;
    void* m_pObject = nullptr; ///< what the request is about
    EObjecType m_eObjectType = eQcObjNone;
    void* m_pResult = nullptr; ///< the answer: a created object, an interface, a caller's buffer
    void* m_pResult2 = nullptr;
    EQcKind m_eKind = eQcNone;
    LONG_PTR m_nSubCode = 0; ///< pointer-sized: some requests pass a position here
    DWORD m_uGuard = 0;
    double m_dValue[kValueCount] = {};
    bool m_bFlag[kFlagCount] = {}; ///< the first is a request's mode or an answer's "answered"
    bool m_bReplicate = false;
    DWORD m_uDone = 0;
    void* m_pArg[kPointerCount] = {};
    std::int32_t m_nArg[kIntegerCount] = {};
};

/// A query put to a shaped object about a point: which side of it the point lies on.
class QCObj
{
public:
    enum EQueryType : std::int32_t
    {
        eQueryNone = 0,
        eQueryLocation = 1, ///< the answer is `kAnswerInside` when the point lies inside
    };
    /// The answer of a location query for a point inside the shape.
    static constexpr std::int32_t kAnswerInside = 1;

    explicit QCObj(EQueryType query = eQueryNone) : m_eQuery(query) {}
    QCObj(EQueryType query, double x, double y, double z) : m_eQuery(query), m_dPoint{x, y, z} {}
    virtual ~QCObj() = default;

    EQueryType m_eQuery;
    double m_dPoint[3] = {};
    std::int32_t m_nAnswer = 0;
    bool m_bAnswered = false;
};

/// An operation named by text: an interface name and an operation name, about an object that is
/// named too, with argument fields like those of `QC`.
class OpC
{
public:
    static constexpr int kPointerCount = 5;
    static constexpr int kIntegerCount = 5;
    static constexpr int kValueCount = 3;

    OpC(CString interfaceName, CString operationName)
        : m_strInterface(std::move(interfaceName)), m_strOperation(std::move(operationName))
    {}
    OpC(const GUID* moduleID, CString interfaceName, CString operationName)
        : m_pModuleID(moduleID), m_strInterface(std::move(interfaceName)), m_strOperation(std::move(operationName))
    {}
    OpC(const OpC&) = default;
    OpC& operator=(const OpC&) = default;
    virtual ~OpC() = default;

    bool Is(const char* interfaceName, const char* operationName) const
    {
        return m_strInterface == interfaceName && m_strOperation == operationName;
    }

    const GUID* m_pModuleID = nullptr;
    CString m_strInterface;
    CString m_strOperation;
    void* m_pObject = nullptr;
    CString m_strObjectName;
    void* m_pArg[kPointerCount] = {}; ///< the argument words
    std::int32_t m_nArg[kIntegerCount] = {};
    double m_dValue[kValueCount] = {};
    bool m_bAnswered = false; ///< a module's yes or no
};

} // namespace svgeom
