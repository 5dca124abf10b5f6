#pragma once
// Meshes written out in templates ("vertices", "indices", "normals", "uvs"). Equal meshes from
// many copies of one template are one shared mesh, so they draw together.
#include <memory>

#include "platform/engine/render/Mesh.h"

namespace sf {

class Fields;

class TemplateMesh {
public:
    // The mesh the fields describe; null when they hold no vertices.
    static std::shared_ptr<const Mesh> FromFields(const Fields& f);
};

}  // namespace sf
