#pragma once

class qevClsMainServer;
class qevClsVoreClient;

// The server's answer to every command of the request table: each one from
// the facade operation of the same name on the server's database, with the
// reply arguments the client reads. The facade stores what a request
// carries (the payment a desk took, the scanned bytes) and leaves the steps
// of the desk's workstation (receipts, letters, its own settings) to the
// desk. A command whose operation the facade lacks answers the facade's
// "not available" message.
class qevClsServerDispatch {
public:
    static void install(qevClsMainServer& server, qevClsVoreClient& facade);
};
