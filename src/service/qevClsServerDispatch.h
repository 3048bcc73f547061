#pragma once

class qevClsMainServer;
class qevClsVoreClient;

// The server's answer to every command of the request table: each one from
// the facade operation of the same name on the server's database, with the
// reply arguments the client reads. A command whose operation the facade
// lacks, or whose operation works on the machine it runs on (a payment
// window, a receipt, letters, the workstation's printer settings), answers
// the facade's "not available" message.
class qevClsServerDispatch {
public:
    static void install(qevClsMainServer& server, qevClsVoreClient& facade);
};
