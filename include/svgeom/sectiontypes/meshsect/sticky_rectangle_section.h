#pragma once
/// `StickyRectangleSection`, a flat rectangular decal: a mesh section whose geometry, while it is
/// free, is a rectangle of two triangles in the plane z = 0 of its frame with a unit texture
/// rectangle on it. Stuck onto another section it becomes that section's child and the geometry
/// extension module is asked to project it there; peeled off it goes back to the top level of its
/// model with its flat rectangle. While free it turns only in its own plane.
///
/// It has no class record of its own: archives write and read it as a mesh section. Only its XML
/// form with the full-element flag set records the sticky state, in the element "SRS".

#include "mesh_section.h"
#include "svgeom/foundation/geo2d/tw_rectangle.h"
#include "svgeom/model/items/sticky_interface.h"

namespace svgeom {

class Movement;
class Rectangle3D;
class TextureBase;

class StickyRectangleSection : public MeshSection
{
public:
    static constexpr const char* kXmlElement = "SRS";
    static constexpr const char* kXmlProjected = "Pr";
    /// A free rectangle turns by no angle smaller than this.
    static constexpr double kMinTurn = 1e-10;

    StickyRectangleSection();
    ~StickyRectangleSection() override;

    using MeshSection::GetContext;
    using MeshSection::PersistXML;

    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// With the full-element flag set, the element "SRS" around the mesh section's form with the
    /// projected flag and the rectangle; with it clear, the mesh section's form alone, which the
    /// model reads back as a mesh section.
    void PersistXML(PCEx& pc) override;
    /// Answers 1 to the question whether it is sticky.
    void GetContext(ObjectContext& context) override;

    /// Clears the projected flag and the section under.
    void Construct();
    /// Appends the free rectangle to the mesh; callers empty the mesh first.
    void CreateFreeStateMesh();
    void GetRectangle(Rectangle3D& rectangle) const;
    Section* GetSectUnder() const { return m_pSectUnder; }
    /// The texture of the section's material; null without a material.
    TextureBase* GetTexture(bool create);
    bool IsProjected() const { return m_bProjected; }
    /// A projected rectangle, or a translation, moves as any section; a free rectangle takes only
    /// the movement's angle, as a turn about its own z axis.
    void MoveFrame(Movement& movement);
    /// Becomes the last child of `target` and asks the geometry extension module to project it
    /// there; null projects onto the present parent. The section itself or one of its descendants
    /// as target changes nothing.
    void Project(Section* target);
    /// Back to the top level of its model with the free rectangle.
    void PeelOff();

    TWRectangle& GetTWRectangle() { return m_rectangle; }

protected:
    class XSticky_SV : public InterfacePart<StickyRectangleSection, ISticky_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        /// Resolves the object to one of the library's sections; anything else is a null target.
        HRESULT Attach(IUnknown* section) override;
        HRESULT Detach() override;
        HRESULT IsAttached(VARIANT_BOOL* attached) override;
    };

    void PersistMeshXML(PCEx& pc);
    bool IsSelfOrDescendant(const Section* section) const;
    void MoveIntoTarget(Section* target);
    void RequestProjection(Section* target);

    XSticky_SV m_xSticky_SV{this};
    bool m_bProjected = false;
    Section* m_pSectUnder = nullptr;
    TWRectangle m_rectangle{/*unit=*/true};
};

} // namespace svgeom
