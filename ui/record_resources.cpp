// The interface's record types that are loaded as resources, their reading compiled once here.
#include "engine/scene/record_resource.hpp"
#include "ui/quality/quality_parameters_object.hpp"

ENGINE_RECORD_RESOURCE(yolkrise::QualityParametersObject);
