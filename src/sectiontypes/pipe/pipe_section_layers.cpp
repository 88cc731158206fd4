#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/math/circle.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"

#include <algorithm>
#include <vector>

namespace svgeom {

// The layers of a pipe: the circles of its radius sampled across the axis.

namespace {

constexpr const char* kMeshFailure = "Cant mesh";
constexpr const char* kClassName = "PipeSection";
constexpr const char* kFunction = "CreateLayers";
constexpr const char* kFunctionNewReference = "CreateLayers@2";
constexpr const char* kFunctionResampled = "CreateLayers@3";
/// What a host reads when a layer's circle cannot be put across the path.
constexpr const char* kReasonNoDirection = "The pipe's path has no direction at a point to put its circle across: two "
                                           "of its points fall together or it turns back there";
/// How far back along the axis a new reference direction is taken from.
constexpr double kReferenceStepBack = 0.0001;

/// Turns the reference with the axis from its direction at the last layer to this one, so that
/// the circles do not twist between layers. Nothing on the first layer, or where the axis keeps
/// its direction or reverses it.
void CarryReference(SMat& reference, SMat& lastAxis, const SMat& axis)
{
    if (!lastAxis.IsZero() && !reference.IsZero()) {
        SMat turn;
        if (turn.CrossProdNormalized(lastAxis, axis)) {
            reference.Rotate(turn, lastAxis.Angle(axis));
        }
    }
    lastAxis = axis;
}

[[noreturn]] void ThrowMeshFailure(const char* function)
{
    GeometryException failure(GeometryException::eInvalidGeometry, kMeshFailure, kClassName, function);
    failure.SetReason(kReasonNoDirection);
    throw failure;
}

/// Sizes the context for `layers` rows of `samples` circle points.
void SizeContext(PipeSection::MeshCreateContext& context, int layers, int samples)
{
    context.m_nLayers = layers;
    context.m_nSamples = samples;
    context.m_samples.SetSize(layers, samples);
}

} // namespace

bool PipeSection::CreateLayers(MeshCreateContext& context)
{
    // An axis without ends has no layers to place.
    RangeR1 range;
    if (!(m_dRadius > kMinSize) || !m_pLine || m_pLine->IsEmpty() || !m_pLine->GetParameterRange(range)) {
        return false;
    }
    const int samples = std::max(GetSimplPDim(), kMinSamples);
    auto* sampled = dynamic_cast<SampledLine*>(m_pLine);
    if (m_pLine->GetGeomType() == Line::eGeomTable && sampled && sampled->IsTable()) {
        SizeContext(context, sampled->GetPointCount(), samples);
        SampleTableLayers(context);
        return true;
    }
    const double length =
        m_pLine->GetGeomType() == Line::eGeomAnalytic ? m_pLine->GetLength() : m_pLine->GetNormalisedStripLength();
    if (!(length > kMinSize)) {
        return false;
    }
    const int resolution = GetSimplPDim();
    std::vector<double> parameters;
    if (m_pLine->GetSamplingArray(length / (resolution > 0 ? resolution : 1), parameters) == 0) {
        const int layers = std::max(resolution + 1, 2);
        parameters.resize(static_cast<std::size_t>(layers));
        for (int i = 0; i < layers; ++i) {
            parameters[static_cast<std::size_t>(i)] = i * length / (layers - 1);
        }
    }
    SizeContext(context, static_cast<int>(parameters.size()), samples);
    SMat reference;
    SMat lastAxis;
    for (int i = 0; i < context.m_nLayers; ++i) {
        SampleLayer(context, i, parameters[static_cast<std::size_t>(i)], reference, lastAxis);
    }
    return true;
}

void PipeSection::SampleLayer(MeshCreateContext& context, int layer, double t, SMat& reference, SMat& lastAxis)
{
    Lineal tangent;
    m_pLine->GetTangent(t, tangent);
    CarryReference(reference, lastAxis, tangent.GetDirection());
    SampleCircle(context, layer, Circle(tangent, GetWallOuterRad()), t, reference);
}

void PipeSection::SampleCircle(MeshCreateContext& context, int layer, const Circle& circle, double t, SMat& reference)
{
    Lineal* row = &context.m_samples.At(layer, 0);
    if (circle.GetSampling(context.m_nSamples, reference, row)) {
        return;
    }
    if (layer == 0) {
        ThrowMeshFailure(kFunction);
    }
    // The axis turned onto the old reference: take one across the axis from a point just behind.
    SMat point;
    m_pLine->GetPoint(t - kReferenceStepBack, point);
    point += reference;
    SMat foot;
    circle.FindPtToLineProjection(point, &foot);
    SMat across = point - foot;
    if (!across.Normalize(kMinSize)) {
        ThrowMeshFailure(kFunctionNewReference);
    }
    reference = across;
    if (!circle.GetSampling(context.m_nSamples, reference, row)) {
        ThrowMeshFailure(kFunctionResampled);
    }
}

void PipeSection::SampleTableLayers(MeshCreateContext& context)
{
    const auto& line = static_cast<const SampledLine&>(*m_pLine);
    SMat reference;
    SMat lastAxis;
    for (int i = 0; i < context.m_nLayers; ++i) {
        const Circle circle(Lineal(line.GetTablePoint(i), line.GetTableTangent(i)), GetWallOuterRad());
        CarryReference(reference, lastAxis, circle.GetDirection());
        SampleCircle(context, i, circle, line.GetTableParameter(i), reference);
    }
}

} // namespace svgeom
