#include "params/parameter_domain.h"

std::optional<DomainFault> ParameterDomainFault(ParameterId id, long double value)
{
    switch (id) {
    case ParameterId::OrbitalPeriod:
    case ParameterId::ProjectedSemiMajorAxis:
        if (!(value > 0))
            return DomainFault::NotPositive;
        break;
    case ParameterId::Eccentricity:
        if (value < 0)
            return DomainFault::Negative;
        if (!(value < 1))
            return DomainFault::Unbound;
        break;
    case ParameterId::ShapiroShape:
        if (!(value >= 0 && value <= 1))
            return DomainFault::OutsideSine;
        break;
    case ParameterId::Inclination:
        if (!(value >= 0 && value <= 180))
            return DomainFault::OutsideInclination;
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::string DescribeDomainFault(DomainFault fault)
{
    switch (fault) {
    case DomainFault::NotPositive:
        return "is not positive";
    case DomainFault::Negative:
        return "is negative";
    case DomainFault::Unbound:
        return "is not below 1: the orbit is not bound";
    case DomainFault::OutsideSine:
        return "lies outside 0 to 1";
    case DomainFault::OutsideInclination:
        break;
    }
    return "lies outside 0 to 180 degrees";
}
