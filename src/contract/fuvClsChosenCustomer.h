#pragma once

class fuvClsPerson;
class qevClsPerson;

// A customer picked in the customer chooser, copied into a buyer of the
// contract field by field (the include-on-title flag stays as it was).
class fuvClsChosenCustomer {
public:
    static void copyInto(const qevClsPerson& customer, fuvClsPerson& buyer);
};
