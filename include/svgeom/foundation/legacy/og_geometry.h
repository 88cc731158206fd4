#pragma once
/// The geometry that a legacy entity carries, named by its kind ("Mesh", "3DS", ...).
#include <memory>
#include <string>

namespace svgeom::OG {

class Geometry
{
public:
    explicit Geometry(std::string typeName) : m_strType(std::move(typeName)) {}
    virtual ~Geometry() = default;
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    const std::string& GetTypeName() const { return m_strType; }

private:
    std::string m_strType;
};

/// The geometry of the kind that `typeName` names; a plain geometry for a kind without data.
std::unique_ptr<Geometry> CreateGeometry(const std::string& typeName);

} // namespace svgeom::OG
