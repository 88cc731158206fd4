#pragma once
/// The codes of the inter-module command bus: command kinds, the sub-codes of the kinds that have
/// them, and the guard words that requests carry for their receivers to check.

#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

/// What a command record asks for.
enum EQcKind : std::int32_t
{
    eQcNone = 0,
    eQcMetrics = 6,            ///< distance between two objects
    eQcProximity = 7,          ///< where a point lies relative to an object
    eQcDraw = 10,              ///< a drawing request of the debug recorder
    eQcPointLocation = 12,     ///< where a point lies on a mesh section
    eQcCutSimplex = 16,        ///< a topological triangle was cut; the sub-code is the cut mode
    eQcClearMeshes = 17,       ///< drop generated meshes
    eQcRemoveAll = 18,         ///< the model removes everything
    eQcModelDataExchange = 19, ///< load or save a model in another format; the sub-code is `EQcExchangeMode`
    eQcMeshModified = 20,      ///< a mesh changed or its normals need repair; the sub-code is the change
    eQcCreateObject = 21,      ///< create an object of the record's object type
    eQcModelDeleted = 22,      ///< the model goes away
    eQcMeshAlgorithm = 23,     ///< a mesh algorithm of the mesh-library module
    eQcQuery = 24,             ///< a question; the sub-code is `EQcQuerySub`
    eQcModuleOperation = 25,   ///< an operation; the sub-code is `EQcOperationSub`
    eQcProject = 26,           ///< project a sticky section onto another
};

/// Sub-codes of `eQcModelDataExchange`.
enum EQcExchangeMode : std::int32_t
{
    eQcExchangeLoad = 0,
    eQcExchangeSave = 1,
};

/// Sub-codes of `eQcQuery`.
enum EQcQuerySub : std::int32_t
{
    eQcQuerySectionOfSimplex = 1, ///< the section whose mesh holds a triangle
    eQcQueryConnectivity = 2,     ///< whether a mesh is connected
    eQcQueryTypeID = 3,           ///< the type id of an object of another module
    eQcQueryTempPath = 4,         ///< a temporary file path
    eQcQueryDebugStreamName = 5,  ///< the name of the current debug stream
};

/// Sub-codes of `eQcModuleOperation`. A record without a sub-code is the timing benchmark.
enum EQcOperationSub : std::int32_t
{
    eQcOpBenchmark = 0,
    eQcOpSetColor = 1,          ///< set the colour from the three values
    eQcOpCreateBRepSection = 4, ///< a boundary-representation section for a class name
    eQcOpPersist = 5,           ///< model files of other formats; a texture in the model archive
    eQcOpSplitMesh = 6,
    eQcOpDeleteByType = 10, ///< delete the items or sections of a type
    eQcOpArchiveItems = 14, ///< the items that a section keeps in the archive
    eQcOpFindItem = 15,     ///< the index of the item that holds an object
    eQcOpExtractMesh = 16,  ///< extract a region of a mesh
    eQcOpNothing = 17,      ///< answered, doing nothing
    eQcOpResetTexture = 18,
    eQcOpReadLabel = 19,       ///< a label read from the XML form
    eQcOpConvertSection = 21,  ///< convert a section to another type
    eQcOpMeshExArchive = 23,   ///< mesh extension data in the model archive
    eQcOpContextToGlobal = 24, ///< points and vectors of a context query to global coordinates
    eQcOpDump = 25,            ///< dump a view frustum; a debug-probe request
    eQcOpTextureRefs = 26,     ///< collect material texture references
    eQcOpRefineMesh = 27,
    eQcOpTextureFromVertexColors = 28,
};

/// Guard words: the value that the sender of a request puts in and the receiver checks. Each
/// request to each module has its own, and none is zero, so that an unguarded record never passes.
namespace qc_guard {
// The section kind (`Section::GetSectType`) asked of the module that made a section.
constexpr DWORD kGeomExSectType = 0x53564701;
constexpr DWORD kBRepSectType = 0x53564702;
constexpr DWORD kViewSectType = 0x53564703;
// The type id (`GetTypeID`) asked of the module that made an object; the geometry-extension module
// is asked a second time, with `eQcQueryTypeID`, after `QC::Construct`.
constexpr DWORD kViewTypeID = 0x53564704;
constexpr DWORD kGeomExTypeID = 0x53564705;
constexpr DWORD kBRepTypeID = 0x53564706;
constexpr DWORD kGeomExTypeIDRetry = 0x53564707;

constexpr DWORD kTempPath = 0x53564708;       ///< `eQcQueryTempPath`
constexpr DWORD kBRepSection = 0x53564709;    ///< `eQcOpCreateBRepSection`
constexpr DWORD kSplitMesh = 0x5356470A;      ///< `eQcOpSplitMesh`
constexpr DWORD kDeleteByType = 0x5356470B;   ///< `eQcOpDeleteByType`
constexpr DWORD kArchiveItems = 0x5356470C;   ///< `eQcOpArchiveItems`
constexpr DWORD kFindItem = 0x5356470D;       ///< `eQcOpFindItem`
constexpr DWORD kExtractMesh = 0x5356470E;    ///< `eQcOpExtractMesh`
constexpr DWORD kConvertSection = 0x5356470F; ///< `eQcOpConvertSection`
constexpr DWORD kDebugProbe = 0x53564710;     ///< `eQcOpDump` of a debug probe
constexpr DWORD kTextureRefs = 0x53564711;    ///< `eQcOpTextureRefs`
constexpr DWORD kRefineMesh = 0x53564712;     ///< `eQcOpRefineMesh`
constexpr DWORD kHostBuffer = 0x53564713;     ///< a model loaded from a host's buffer (`eQcModelDataExchange`)
} // namespace qc_guard

} // namespace svgeom
