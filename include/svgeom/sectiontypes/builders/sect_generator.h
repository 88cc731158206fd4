#pragma once
/// `SectGenerator`, the scene builder of importers. An importer walks its scene graph and calls the
/// generator: it opens and closes transforms (a frame stack with a rotation, a translation and an
/// oriented scale) and child levels (new sections become children of the first section of the
/// enclosing level), opens level-of-detail, switch and proxy groups, fills typed shape parameters,
/// asks for a shape by code and finally hands every top-level section and item to a model.
///
/// Boxes become lofted sections, cylinders and spheres surfaces of revolution; a shape under a
/// scale that cannot be applied exactly becomes a scaled mesh section. The generator never deletes
/// what it hands over: the sections and items belong to the model once `GetSections` has run.
/// Sections that a switch group drops are released.

#include "svgeom/core/sect_info_ex.h"
#include "svgeom/core/state/state_stack_push.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/movement.h"
#include "svgeom/foundation/math/sv_scale.h"

#include <cstdint>
#include <string>
#include <vector>

namespace svgeom {

class Model;
class SVObject;
class SceneItem;
class Section;

class SectGenerator
{
public:
    /// The shape codes that `Create` and the parameter rules know.
    static constexpr std::int32_t kShapeNone = -1;
    static constexpr std::int32_t kShapeBox = 1;
    static constexpr std::int32_t kShapeCylinder = 5;
    static constexpr std::int32_t kShapeSphere = 7;
    /// Codes with parameter rules but no shape of this generator; their use is the importer's.
    static constexpr std::int32_t kShapeImporter19 = 19;
    static constexpr std::int32_t kShapeImporter20 = 20;
    static constexpr std::int32_t kShapeLabel = 21;
    static constexpr std::int32_t kShapeLight = 101;

    /// The number of integer, boolean and real parameters, and of colours.
    static constexpr int kParamCount = 5;
    static constexpr int kColourCount = 3;
    /// An unset integer or boolean parameter.
    static constexpr std::int32_t kUnsetInt = INT32_MIN;
    /// An unset real parameter; a real is set when it lies above `kSetDoubleFloor`.
    static constexpr double kUnsetDouble = -1e307;
    static constexpr double kSetDoubleFloor = -1e306;
    /// What a real index outside the shape's parameters, and one outside 0–4, answers.
    static constexpr double kNoShapeParam = -1e306;
    static constexpr double kNoParam = -1.0;
    /// A positive parameter lies above this; a non-negative one from its negative on.
    static constexpr double kPositiveMin = 1e-10;
    /// Degrees to radians.
    static constexpr double kDegree = kRulePi / 180.0;
    /// The resolution under a scale: res × (0.08 k + 0.07) for a scale of norm k, within 8 … 40.
    static constexpr float kScaleResolutionSlope = 0.08F;
    static constexpr double kScaleResolutionBase = 0.07;
    static constexpr int kMinScaledResolution = 8;
    static constexpr int kMaxScaledResolution = 40;

    SectGenerator();
    SectGenerator(const SectGenerator&) = delete;
    SectGenerator& operator=(const SectGenerator&) = delete;

    // The virtual operations, in the order of the generator's table that importers build against.
    /// Makes the item of a label shape: a default `Label3D`; an importer may make another item.
    virtual SceneItem* Create3DLabel();
    /// Empties the lists without deleting their objects.
    virtual ~SectGenerator();
    /// `ResetShape`, then no group, no movement and a trivial scale.
    virtual void ResetTransform();

    /// Forgets everything built so far (nothing is deleted) and resets the frame and the strings.
    void Reset();
    /// The shape's parameters unset, no shape code, the default creation record, no shape movement.
    void ResetShape();

    // ---- Transforms --------------------------------------------------------------------------------
    /// Saves the frame, then `ResetTransform`.
    void BeginTransform();
    void PushFrame() { m_frame.Push(); }
    /// Restores the frame saved last and resets the movement.
    void PopFrame();
    void Translate(double x, double y, double z) { m_movement.SetTranslation(SMat(x, y, z)); }
    void Rotate(double x, double y, double z, double angle) { m_movement.SetRotation(SMat(x, y, z), angle); }
    void SetScale(double sx, double sy, double sz) { m_scale.SetFactors(sx, sy, sz); }
    void SetScaleOrientation(double x, double y, double z, double angle);
    /// Applies the movement to the frame in the frame's own coordinates.
    void ApplyMovement() { m_movement.MoveLoc(m_frame); }
    void InitTransform() { ApplyMovement(); }
    MFrame& GetFrame() { return m_frame; }
    const SVScale& GetScale() const { return m_scale; }

    // ---- Parameters --------------------------------------------------------------------------------
    void SetParamD(int i, double value);
    void SetParamInt(int i, std::int32_t value);
    void SetParamString(int i, const std::string& text);
    /// An angle above `limit` in magnitude is taken as degrees.
    void SetAngle(int i, double angle, double limit);
    void SetParamClr(int i, const GLColor& colour);
    /// The parameters under the rules of the current shape code: invalid or unset values give the
    /// shape's defaults.
    double GetParamD(int i) const;
    std::int32_t GetParamInt(int i) const;
    bool GetParamBool(int i) const;
    GLColor GetParamClr(int i) const;
    std::string GetParamString(int i) const;
    /// Real parameter i is set; the type is not read.
    bool IsParamValid(int type, int i) const;
    void SetSectName(const std::string& name) { m_strSectName = name; }
    std::int32_t GetShapeCode() const { return m_nShapeCode; }

    /// The sphere's profile for code 7 (0 for any other): from −radius to radius.
    double GetA() const;
    double GetB() const;
    double GetProfile(double x) const;

    // ---- Groups ------------------------------------------------------------------------------------
    /// New sections become children of the first section made at this level.
    void BeginChildren();
    void EndChildren();
    /// Opens (true) or closes (false) a level-of-detail or switch group.
    void BeginLOD(bool open);
    void BeginSwitch();
    void SetChoice(int choice) { m_nChoice = choice; }
    /// While set, new sections are hidden.
    void BeginProxy(bool on) { m_bProxy = on; }
    /// The first section of the nearest enclosing level that has one; null at the top.
    Section* GetCurSection() const;
    int GetDepth() const { return m_nDepth; }

    // ---- Shapes ------------------------------------------------------------------------------------
    /// The shape of `code` (1 box, 5 cylinder, 7 sphere, 21 label), added; null for another code.
    SceneItem* Create(int code);
    Section* CreateBox();
    Section* CreateCylinder();
    Section* CreateSphere();
    Section* CreateSOR(int code);
    /// A mesh section with the section's mesh scaled; the section is released.
    Section* ScaleSection(Section* section);
    void CreateGeometry(Section* section);
    bool InitGeometry(Section* section);
    void InitSectInfo();
    SectInfoEx& GetSectInfo() { return m_info; }
    static bool IsSection(int code) { return code != kShapeLabel; }

    // ---- Adding and handing over -------------------------------------------------------------------
    void Add(Section* section);
    void AddItem(SceneItem* item);
    void AttachLight(SVObject* light) { m_pLight = light; }
    /// Sends the light parameters to the graphics module for the attached light object.
    void AddLight(bool on);
    /// Hands every top-level section and item to the model; the number of sections.
    int GetSections(Model* model);

    const std::vector<Section*>& GetTopSections() const { return m_sections; }
    const std::vector<SceneItem*>& GetTopItems() const { return m_items; }
    Section* GetLastSection() const { return m_pLastSection; }

private:
    bool IsRealSet(int i) const { return m_dParams[i] > kSetDoubleFloor; }
    double GetBoxParamD(int i) const;
    double GetCylinderParamD(int i) const;
    double GetLightParamD(int i) const;
    double PositiveOr(int i, double fallback) const;
    bool StoredBool(int i) const;
    void JoinGroup(Section* section);
    void DropSwitchCandidates();
    /// Clears the first and last section and the parent entries that name `section`, which leaves
    /// the generator.
    void Forget(const Section* section);
    void TurnCylinder();
    Section* ApplyScaleResolution(Section* section);

    GLColor m_colours[kColourCount];
    std::vector<Section*> m_sections;
    std::vector<SceneItem*> m_items;
    std::vector<Section*> m_candidates;
    std::int32_t m_nParams[kParamCount];
    double m_dParams[kParamCount];
    std::vector<std::string> m_strings;
    std::int32_t m_nShapeCode = kShapeNone;
    SectInfoEx m_info{/*byValue=*/true};
    MFrame m_frame;
    Section* m_pFirstSection = nullptr;
    Section* m_pLastSection = nullptr;
    std::int32_t m_nDepth = 0;
    PushStack<Section*> m_parents;
    std::string m_strSectName;
    SVObject* m_pLight = nullptr;
    bool m_bProxy = false;
    std::int32_t m_nGroupCounter = -1;
    std::int32_t m_nGroupStart = -1;
    std::int32_t m_nChoice = -1;
    Movement m_movement;
    Movement m_shapeMovement;
    bool m_bShapeMovementOn = false;
    SVScale m_scale;
};

} // namespace svgeom
