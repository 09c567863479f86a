/// The people who order contracts, and the region in which each first appears.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"

namespace ServerData {

struct CConfigStaticCustomer {
    ERegion OpeningRegion{};
};

class CConfigStaticCustomersBase {
public:
    const CConfigStaticCustomer* GetCustomer(ECustomer id) const { return customers.Find(id); }

protected:
    void AddCustomer(ECustomer id, ERegion openingRegion) { customers.Add(id, {.OpeningRegion = openingRegion}); }

private:
    OrderedMap<ECustomer, CConfigStaticCustomer> customers;
};

class CConfigStaticCustomers : public CConfigStaticCustomersBase {
public:
    CConfigStaticCustomers();
};

}  // namespace ServerData
