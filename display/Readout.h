#pragma once
// Reading world coordinates of the graph screen with the mouse.
#include <string>
#include "platform/Types.h"

void MeasureCoordinates();
void PickGraphPoint(Real& x, Real& y, std::string& xName, std::string& yName, std::string& xUnit,
                    std::string& yUnit, bool& outside);
void ShowCoordinates(Real x, Real y, const std::string& xName, const std::string& yName,
                     const std::string& xUnit, const std::string& yUnit);
