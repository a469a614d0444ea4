#pragma once

#include <string_view>

namespace engine::store {

/// The key pair of the desktop store stand-in. Its receipts are signed with the private key,
/// so the game checks them with the public one exactly as a phone store's; nothing else
/// trusts this pair, and a real store key never lives in the code.
inline constexpr std::string_view kTestStorePrivateKeyPem =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIIEvgIBADANBgkqhkiG9w0BAQEFAASCBKgwggSkAgEAAoIBAQCjFh+uyRvYgj82\n"
    "UZjxC+c5tKKtSxLBpJKD6I40fXHE8ct43dK6AiVhyzwtx0gA4/oLnk8jW/8fxMjN\n"
    "I77zO0wWSq6zZVhLTON4AjwvxRBwF15GcoorukTvItnzHkxrKM/JM+dYRzMpxEOR\n"
    "rNe3rWFV7eEcFQftmtiJwaO/arrv32xWauIazSOqwZ1OeaoY2rO1fymgAYSCPBWs\n"
    "VbdCfad6l52faZmdAXvyq8DfAr4CKotR0AuNIRdj8DGLoA0sKTosHgWytXr8HFNM\n"
    "TxKQPsy8TcFl5A1NRduF3WvGWTlZYaWA729fqtRam919zcpTwhQl+4MMrEpiTd69\n"
    "m19o9S0DAgMBAAECggEAJdz7kxlm6R/oLCTKpOAWGWwqPqCI5MNgLtbduSsMsGRQ\n"
    "0KlzhLL92dQVDy3OtkI3qd3h0rxHoakO063CZfc05ZIGOGlFlAnwX8rpDVArzlJm\n"
    "lWV/VcKjwX9uaYb1yAVMJJLz2aeCJebGpzohRSgwSoJ1eo8ZbZ0/O9Bkw4q0hv8R\n"
    "g7RyvaFJwslgz2X23o8/pLQ/fkUYe3ZG2E8icVE7yddrGGfC4dSE2NsSO+fsge0R\n"
    "y+GrXjZ9JHbmmuaCMTq2j2s6QEwJ5Ecc+3DFANuWNICw7dUa95VaSk2p3huK8cnc\n"
    "LJr9riyxgj15RazHJdAJEJHSC5aZuD9ChyUt5W4GdQKBgQDfvQHzv93pqgXCkUW9\n"
    "z6IuGlbF7DgChlrXCCXalkswIdHBm1zoSRHNrIdnZgcCw1fqdCesJvSXC6ggfelY\n"
    "feMDWzFzX2Spdh67QdePPREx/gKa+IRQQDtEfXPCVNwG/qecPmxnaWUIjOECEV1W\n"
    "/pSyRuZAa5UcLxVJ1PssrCGuRQKBgQC6mjwk27qd5lVHjuVc4M/EL/FPRskD/UN4\n"
    "1Dj37gwJRtWB+L7hgSv6d8bm+IWuPgONNOu+dCHt5rqtT2nH0tP8E/d4pnFhRTs1\n"
    "/hrM0GvqI4XJRGEhQdUqGwN0s3HBPjyoQ7qXNxnuLZlIYSP1eOBxonb198l8cEvB\n"
    "6sJRiKlmpwKBgQCLrkFQvsE5RvdvoChtNvqmU7VGvZG+Kcj+pEyVqezo8MQ2Xdtj\n"
    "/XJK+GJUcEMCO5hgfAHknTFoN1PQbStIHteiWcWGpNCAZ4kKGTINb++TSWSxAWQB\n"
    "ggg+Wx/w+++dwlA74FDnQspbyzASjWq7jBajMlY/c6rUvKRKwtfI7PHeDQKBgFvz\n"
    "QIvREqZYJ9G5ImCgDwFXtosgEFG87RCPUvso/BleJDuFfVnVsvwbJZIPCKCRwmJE\n"
    "n54bz9RRC8/2/+MNipP+qsVzDw+lc8XpTv95/JNFqdlBrrMao5W59fv9qKJWrsEj\n"
    "jsCQ0GBDa/L0mymMxNx5+DDARzLgixQlQFe5BfClAoGBAMm/tTw48KWfBKoeBlAO\n"
    "Vt5SZ1ThPYNKjYQ0BD9FGqmhCtHz9c6qtc81diuWl0tOq5VRvC+FAJf56DLMFQQ5\n"
    "qFh/LOi0YjQZHV5LXmJLP2nXSvqOy9mxsJ2dlYf8YXFnKmcpTBcgtC5BKCqBE3BJ\n"
    "84a4Vhfi1bCDhOsPWYgvTQnK\n"
    "-----END PRIVATE KEY-----\n"
    ;

/// The public half as a store publishes it: Base64 of the DER key.
inline constexpr std::string_view kTestStorePublicKey =
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAoxYfrskb2II/NlGY8QvnObSirUsSwaSS"
    "g+iONH1xxPHLeN3SugIlYcs8LcdIAOP6C55PI1v/H8TIzSO+8ztMFkqus2VYS0zjeAI8L8UQcBde"
    "RnKKK7pE7yLZ8x5MayjPyTPnWEczKcRDkazXt61hVe3hHBUH7ZrYicGjv2q6799sVmriGs0jqsGd"
    "TnmqGNqztX8poAGEgjwVrFW3Qn2nepedn2mZnQF78qvA3wK+AiqLUdALjSEXY/Axi6ANLCk6LB4F"
    "srV6/BxTTE8SkD7MvE3BZeQNTUXbhd1rxlk5WWGlgO9vX6rUWpvdfc3KU8IUJfuDDKxKYk3evZtf"
    "aPUtAwIDAQAB";

}  // namespace engine::store
