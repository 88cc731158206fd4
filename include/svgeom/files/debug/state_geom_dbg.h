#pragma once
/// The debug channel. Code of the library, a host and the external scene viewer exchange debugging
/// scenes through it: whatever is dumped becomes a section of the current stream's model, which is
/// written as an ordinary model file into the user's debug models folder; named events tell the
/// viewer that a dump is ready, and the viewer is started when it does not answer. The viewer uses
/// the same object to load the dumps and merge them into the model it shows.
///
/// Exactly one debug object serves the library, owned by the global state. It is not reference
/// counted and must not be used from two threads at once.

#include "debug_interfaces.h"
#include "dump_state.h"
#include "stream_dbg.h"
#include "svgeom/core/state/state_stack.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace svgeom {

class Circle;
class Frustum;
class MFrame;
class Model;
class Plane;
class Section;
class Segment;
class SegmentStripSection;
class SVObject;

/// The names of the channel's kernel objects and files.
inline constexpr const char* kDefaultStreamName = "Dump";
inline constexpr const char* kStreamMutexPrefix = "SVMutexDbgWorking_";
inline constexpr const char* kPersistMutexName = "Solvane3DProbePersist";
inline constexpr const char* kClientStartEventName = "SVEventDbgCLientStart";
inline constexpr const char* kServerReadyEventName = "SVEventDbgServReady";
inline constexpr const char* kDumpEventSuffix = "_DbgDump";
inline constexpr const char* kStreamFilePrefix = "SV3DPb";
inline constexpr const char* kDumpFileExtension = "glm";
/// The argument that tells the viewer it was started by the channel.
inline constexpr const char* kViewerStartArgument = "/Dbg";

/// How long the channel waits for its kernel objects, in milliseconds.
struct DumpTimeouts
{
    static constexpr DWORD kDefaultWorkingMs = 10000;
    static constexpr DWORD kDefaultPersistMs = 10000;
    static constexpr DWORD kDefaultReadyMs = 1200;
    static constexpr DWORD kDefaultLaunchMs = 15000;

    DWORD workingMs = kDefaultWorkingMs; ///< the stream mutex; a time-out does not stop the dump
    DWORD persistMs = kDefaultPersistMs; ///< the persist mutex; a time-out skips the dump or the load
    DWORD readyMs = kDefaultReadyMs;     ///< the viewer's ready event at a stream's first dump
    DWORD launchMs = kDefaultLaunchMs;   ///< the ready event once more after the viewer was started
};

class StateGeomDbg : public StackedState<StateGeomDbg>
{
public:
    StateGeomDbg();
    /// Takes `m_bViewerSide` only.
    StateGeomDbg(const StateGeomDbg& other);
    StateGeomDbg& operator=(const StateGeomDbg& other);
    /// Deletes the current stream's model and every stream record.
    ~StateGeomDbg() override;

    void Copy(const StateGeomDbg& other) { m_bViewerSide = other.m_bViewerSide; }
    bool operator==(const StateGeomDbg& other) const { return m_bViewerSide == other.m_bViewerSide; }

    // Streams.
    /// Attaches the default stream "Dump" when no stream is current.
    void Init();
    bool IsInitOK() const { return m_pCurStream != nullptr; }
    /// Makes the stream of that name current, creating it (with its dump file name on the sending
    /// side) when there is none. An empty name does nothing.
    void AttachStream(const char* name);
    /// Removes and deletes the stream of that name; it stops being current if it was.
    void CloseStream(const char* name);
    /// The index of the stream of exactly that name; -1 when none.
    int FindStream(const char* name) const;
    StreamDbg* GetStream(const char* name) const;
    StreamDbg* GetCurStream() const { return m_pCurStream; }
    /// The name of the current stream, after `Init`.
    CString GetCurStreamName();
    /// The current stream's folder, ending with a separator; empty without a stream.
    CString GetCurrentStreamFolder() const;
    static CString GetDebugModelsFolder();
    /// The dump file of the model `name` in the current stream's folder.
    CString GetDebugStreamPath(const CString& name) const;
    CString GetDebuggerMutexName();
    static CString GetDumpEventName(const CString& name);
    /// A stream or model name made one path component: separators become '_', and "." and ".."
    /// become "_", so that no name reaches outside the stream's folder.
    static CString ToPathComponent(const CString& name);

    /// The model that loaded dumps are merged into; not owned.
    void AttachModel(Model* model) { m_pMainModel = model; }
    Model* GetMainModel() const { return m_pMainModel; }

    // Dumps.
    /// Dumps `section` under `key` into the current stream's model (a copy when the key is the
    /// section itself or the section belongs to another model), replacing what the key stood for;
    /// `dumpNow` writes the stream at once; a transient section goes at the next `BeginDump`.
    void Dump(DumpKey key, Section* section, bool dumpNow, bool transient);
    void Dump(Section* section, bool dumpNow);
    /// Writes the current stream and notifies the viewer.
    void Dump();
    /// Dumps a copy of every section of the model.
    void DumpModel(Model* model, bool dumpNow, bool unused);
    /// Writes the current stream's model to its dump file and signals the viewer; nothing while
    /// dumps are locked.
    void DumpCore();
    Section* GetDumpSection(DumpKey key) const;
    /// Removes the section of `key` from the stream.
    void Remove(DumpKey key, bool dumpNow);
    /// Empties the current stream's model and resets the drawing state.
    void BeginSession();
    void EndSession() {}
    /// Drops the transient sections of the current stream.
    void BeginDump();
    void SetDumpLocked(bool lock);
    bool IsDumpLocked() const { return m_bDumpLocked; }
    /// Starts the viewer named by the settings, in its own folder, with "/Dbg".
    void LaunchDebugger();
    void SetTimeouts(const DumpTimeouts& timeouts) { m_timeouts = timeouts; }
    const DumpTimeouts& GetTimeouts() const { return m_timeouts; }

    // The viewer side.
    /// Loads a dump file into the current stream's model and merges it into the main model.
    void BeginLoad(const CString& path, BYTE clientId, SVObject* view);
    void EndLoad();
    /// Removes the transient sections of `clientId` that were not just merged.
    static void RemoveOldTransient(Model* model, BYTE clientId);

    // Shapes of the math library as display sections.
    SegmentStripSection* CreateDump(const Circle& circle);
    SegmentStripSection* CreateDump(const Segment& segment);
    SegmentStripSection* CreateDump(const Plane& plane, double size);
    void Dump(const Circle& circle);
    void Dump(const Segment& segment);
    void Dp(const Plane& plane, double size);
    /// A red segment from p to q, dumped transient without a key.
    void DumpSegment(const SMat& p, const SMat& q);
    /// The section behind the frame's dump object (`MFrame::CreateDump`), owned by the caller;
    /// null when there is no object or it is no section.
    static Section* CreateDump(const MFrame& frame, double size);
    /// The frustum's edges in its frame: the two end rectangles, the side edges, and the far
    /// corners joined to the apex; unnamed, owned by the caller.
    SegmentStripSection* CreateFrustumWireframe(const Frustum& frustum);
    /// Dumps a frustum named "Frustum": an orthographic one as a box to the debugger output, a
    /// perspective one as its wireframe, stored as a copy. The flag has no effect.
    void DumpFrustum(const Frustum& frustum, bool unused);

    /// Dumps `count` points (all when negative) from `start` as a strip under the pending key when
    /// `asObject`, else under the strip itself; coloured, placed and named from the drawing state.
    void DumpStrip(const std::vector<SMat>& points, int start, int count, bool asObject, bool closed);

    // Interfaces.
    HRESULT QueryInterface(REFIID iid, void** out);
    HRESULT QueryNoUnkn(REFIID iid, void** out);
    ULONG AddRef() { return kFixedAddRef; }
    ULONG Release() { return kFixedRelease; }

    DumpState& GetDumpState() { return m_state; }

    static constexpr ULONG kFixedAddRef = 2;
    static constexpr ULONG kFixedRelease = 1;
    static constexpr std::int16_t kInitialStackSize = 7;

    /// Set by the process that receives dumps: its streams make no files, and loading takes the
    /// persist mutex. The library never sets it.
    std::int32_t m_bViewerSide = 0;

private:
    template <typename I>
    class Part : public InterfacePart<StateGeomDbg, I>
    {
    public:
        using InterfacePart<StateGeomDbg, I>::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        StateGeomDbg& Dbg() const { return *this->m_pOwner; }
    };

    class X3DProbe : public Part<I3DProbe>
    {
    public:
        using Part::Part;
        HRESULT DumpObject(IUnknown* object, void* key, short dumpNow, short transient) override;
        HRESULT Dump() override;
        HRESULT AttachStream(const char* name) override;
        HRESULT CloseStream(const char* name) override;
        HRESULT BeginSession() override;
        HRESULT BeginDump() override;
        HRESULT BlockDump(short lock) override;
    };
    class XDraw : public Part<IDraw>
    {
    public:
        using Part::Part;
        HRESULT Begin(int mode) override;
        HRESULT End() override;
        HRESULT Vertex(double x, double y, double z) override;
        HRESULT Normal(double x, double y, double z) override;
        HRESULT Color(double r, double g, double b, double a) override;
        HRESULT LineWidth(LONG width) override;
        HRESULT PointSize(LONG size) override;
        HRESULT PushAttrib() override;
        HRESULT PopAttrib() override;
        HRESULT PushMatrix() override;
        HRESULT PopMatrix() override;
        HRESULT Translate(double x, double y, double z) override;
        HRESULT Rotate(double angle, double x, double y, double z) override;
        HRESULT LoadIdentity() override;
    };
    class XDrawUtil : public Part<IDrawUtil>
    {
    public:
        using Part::Part;
        HRESULT Cylinder(double r0, double r1, double h) override;
        HRESULT Disk(double r0, double r1) override;
        HRESULT Sphere(double radius) override;
        HRESULT SetResolution(int resolution) override;
        HRESULT GetResolution(int* resolution) override;
        HRESULT Box(double a, double b, double c, int unused) override;
        HRESULT Rectangle(double width, double height, int outline) override;
    };
    class XSVContext : public Part<ISVContext>
    {
    public:
        using Part::Part;
        HRESULT GetPropertyCount(int type, int* count) override;
        HRESULT GetInt(int index, int* value) override;
        HRESULT SetInt(int index, int value) override;
        HRESULT GetDouble(int index, double* value) override;
        HRESULT SetDouble(int index, double value) override;
        HRESULT GetBool(int index, short* value) override;
        HRESULT SetBool(int index, short value) override;
        HRESULT GetString(int index, BSTR* value) override;
        HRESULT SetString(int index, const char* value) override;
        HRESULT GetReserved() override;
        HRESULT SetReserved() override;
    };
    class XSVStack : public Part<ISVStack>
    {
    public:
        using Part::Part;
        HRESULT Push(LONG what) override;
        HRESULT Pop(LONG what) override;
    };
    class XTWObjGenerator : public Part<ITWObjGenerator>
    {
    public:
        using Part::Part;
        HRESULT Create(int type, IUnknown** out) override;
        HRESULT Create2(int type, VARIANT* out) override;
        HRESULT Create3(int type, void* argument) override;
    };
    class XSORSectionGenerator : public Part<ISORSectionGenerator>
    {
    public:
        using Part::Part;
        HRESULT Create(const void* parameters, IUnknown** out) override;
    };
    template <typename, typename>
    friend class InterfacePart;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    Model* GetCurModel() const;
    StreamDbg* CreateStream(const char* name);
    void NameStreamModel(StreamDbg& stream);
    Section* PrepareDumped(DumpKey key, Section* section);
    /// Lists `dumped` in the stream's model in place of `existing` (or appended without one), maps
    /// the key to it and marks it transient or kept. A section that cannot be listed is released.
    void StoreDumped(StreamDbg& stream, DumpKey key, Section* existing, Section* dumped, bool transient);
    /// Lists `dumped` in place of `existing`, or appended when there is none or it cannot be
    /// replaced; false, with the model unchanged, when `dumped` is listed already or cannot be.
    static bool ListDumped(Model& model, Section* existing, Section* dumped);
    bool WaitForViewer();
    /// Records the open primitive and closes it; the status of `IDraw::End`.
    HRESULT EndPrimitive();
    void RecordPoints();
    void RecordLines();
    HRESULT RecordFaces();
    /// Dumps a section made by the drawing interfaces under the pending key, else as a new one.
    void DumpDrawn(Section* section);
    /// Names, places and dumps a standard shape as `DumpDrawn` does; nothing for none.
    void DumpShape(Section* section, const char* defaultName);
    void DumpRectangle(double width, double height);
    /// Names a display section, hides its own frame and dumps it transient under `key`.
    void DumpTransientShape(SegmentStripSection* section, const char* name, DumpKey key);

    DumpState m_state;
    X3DProbe m_x3DProbe{this};
    XDraw m_xDraw{this};
    XDrawUtil m_xDrawUtil{this};
    XSVContext m_xSVContext{this};
    XSVStack m_xSVStack{this};
    XTWObjGenerator m_xTWObjGenerator{this};
    XSORSectionGenerator m_xSORSectionGenerator{this};
    Model* m_pMainModel = nullptr;
    std::vector<std::unique_ptr<StreamDbg>> m_streams;
    StreamDbg* m_pCurStream = nullptr;
    bool m_bClientStarted = false;
    bool m_bDumpLocked = false;
    DumpTimeouts m_timeouts;
};

} // namespace svgeom
