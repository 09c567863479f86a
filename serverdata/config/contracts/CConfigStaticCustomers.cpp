/*
 * Fills the customer table once, at construction: four named customers open with Region1 and four
 * with Region2, while those of the casual contracts are all there from Region1.
 */
#include "serverdata/config/contracts/CConfigStaticCustomers.h"

#include "serverdata/config/contracts/CConfigStaticCasualContract.h"

namespace ServerData {

CConfigStaticCustomers::CConfigStaticCustomers() {
    using enum ECustomer;

    for (const ECustomer customer : {Zizud, Liesel, Magnus, Senator})
        AddCustomer(customer, ERegion::Region1);
    for (const ECustomer customer : {AgentSmith, Bob, Tao, Hugo})
        AddCustomer(customer, ERegion::Region2);
    for (const ECustomer customer : CConfigStaticCasualContract::CasualContractCustomers)
        AddCustomer(customer, ERegion::Region1);
}

}  // namespace ServerData
